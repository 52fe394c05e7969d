#pragma once

#include "core/save/DataSaver.h"
#include "core/save/IFileData.h"
#include "core/save/ListSaveKey.h"

namespace Lumafen {

class DataGroup;

// Keeps a whole tree of values in one entry of a store, as pairs joined by commas. It needs a cipher whose texts hold
// no comma. The store keeps a check of the entry, so that a damaged one is never taken for a save.
class OneKeyDataSaver : public DataSaver {
public:
    // What a start could make of the entry.
    enum class EntryTrust {
        Whole,              // as it was saved, or there was none
        Restored,           // it was damaged, and the previous copy's is in use
        Partial,            // both copies were damaged, and what could be read of one is in use
        PartialWithoutCopy, // the one copy was damaged, and what could be read of it is in use
        Lost,               // no copy could be read at all
    };

    // Reads the entry at once; the cipher may follow later.
    OneKeyDataSaver(std::string rootKey, std::unique_ptr<IFileData> store);
    static std::unique_ptr<OneKeyDataSaver> create(std::string rootKey, std::unique_ptr<IFileData> store);

    void setStringValue(std::string_view key, std::string_view text) override;
    std::string getStringValue(std::string_view key, std::string_view fallback) const override;
    // Writes and flushes the entry if a pair was stored since the last commit that succeeded.
    void commit() override;
    // Whether pairs were stored that no commit has brought to storage.
    bool hasPendingCommit() const { return mDataChanged; }
    // Has the store check the entry from now on, and take the newest copy of it that is whole, by the count of saves
    // that each holds in the `LongData` of the key given. A damaged one is kept aside by the store, and the pairs
    // become what can be read where no copy is whole. Needs the cipher.
    EntryTrust checkEntry(std::string savesCountKey = {});
    // The count of saves that a stored entry holds, if it holds one.
    std::optional<std::uint64_t> savesCountOf(std::string_view text) const;

    // These two replace the entry without flushing it: by the pairs, or by any text.
    void saveContent();
    void saveTextContent(std::string_view text);
    // These two replace the pairs by what the entry holds.
    void loadContent();
    void loadTextContent() { loadContent(); }

    const std::string& getRootKey() const { return mRootKey; }
    std::string getFullDataContent() const;
    // "key,text," for every pair of an entry in the legacy form, deciphered.
    std::string getUncryptFullDataContent(const IEncryption& cipher) const;
    // Whether the text is a save, in either form, of at least one pair, all of which this saver's cipher can read.
    bool isReadable(std::string_view text) const;

    void clearData() { mDataList.clearAll(); }
    // With a root, rewriting a legacy entry also drops the pairs of values that no longer exist.
    void setRootData(DataGroup* root);

private:
    bool canDecipher(const SaveKey& pair) const;
    void compact();

    ListSaveKey mDataList;
    std::unique_ptr<IFileData> mFileHandle;
    std::string mRootKey;
    Engine::Handle<DataGroup> mRootGroup;
    std::string mSavesCountKey;
    bool mDataChanged = false;
    bool mNeedCompactData = false;
};

} // namespace Lumafen
