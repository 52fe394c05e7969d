#pragma once

#include "core/data/MaskedData.h"

#include <vector>

namespace Engine {
class Component;
class Routine;
} // namespace Engine

namespace Lumafen {

// A persistent value that owns others, each under a fixed id. A child's key is the group's key, a point and that id;
// the group's own key stores how many children it has.
//
//     mFloor = addData(IntegerData::create(0, 1));
class DataGroup : public FunData {
public:
    using Children = std::vector<std::unique_ptr<FunData>>;

    explicit DataGroup(int id) : FunData(id) {}
    static std::unique_ptr<DataGroup> create(int id) { return std::make_unique<DataGroup>(id); }

    // Both throw std::logic_error when the id is taken.
    template <class T>
    T* addData(std::unique_ptr<T> value) {
        return insertData(-1, std::move(value));
    }
    template <class T>
    T* insertData(int index, std::unique_ptr<T> value) {
        T* child = value.get();
        insertChild(index, std::move(value));
        return child;
    }

    // Lookups give null for a child that is missing or is no T.
    template <class T = FunData>
    T* getDataById(int id) const {
        return getDataByIndex<T>(indexOf(id));
    }
    template <class T = FunData>
    T* getDataByIndex(int index) const {
        return index >= 0 && index < size() ? dynamic_cast<T*>(mChildList[index].get()) : nullptr;
    }
    template <class T = FunData>
    T* GetRandomChild() const {
        return getDataByIndex<T>(randomIndex());
    }
    // Every child must be a T.
    template <class T>
    std::vector<T*> GetChildren() const {
        std::vector<T*> children;
        children.reserve(mChildList.size());
        for (const auto& child : mChildList)
            children.push_back(&dynamic_cast<T&>(*child));
        return children;
    }
    const Children& getChildDatas() const { return mChildList; }
    bool containsId(int id) const { return indexOf(id) >= 0; }
    int size() const { return static_cast<int>(mChildList.size()); }
    // The stored count of children.
    int getLastChildAdded() const { return mChildCount.getValue(); }

    void deleteDataById(int id) { deleteDataByIndex(indexOf(id)); }
    void deleteDataByIndex(int index);

    void setChildKey(FunData& child) const;
    std::string formatChildKey(int id) const { return formatChildKey(getKey(), id); }
    static std::string formatChildKey(std::string_view parentKey, int id);

    // These reach the whole subtree.
    DataGroup& setKey(std::string key) override;
    DataGroup& setDataSaver(DataSaver* saver) override;
    DataGroup& setDataChanged(bool changed) override;
    void setInternalSaveEnable(bool enable) override;
    void postLoad() override;
    void load() override;
    // Commits once, at the end, if committing is on.
    void save() override;
    void deleteData() override;
    void resetData() override;

    // Saves one changed child a frame, as a routine of the host.
    void saveSync(Engine::Component& host);

    void loadFromString(std::string_view /*text*/) override {}
    std::optional<std::string> getSaveString() const override { return std::nullopt; }

protected:
    // Appends for a negative index.
    virtual void insertChild(int index, std::unique_ptr<FunData> value);

private:
    Engine::Routine IESaveSync();
    int indexOf(int id) const;
    int randomIndex() const;

    Children mChildList;
    IntegerData mChildCount{0};
};

} // namespace Lumafen
