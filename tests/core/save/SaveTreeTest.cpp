/*
 * Takes a small tree of values through the whole path to the settings and back. Tree builds its
 * children, checks the stored entry and then loads; save() passes changed values to the one-key
 * saver, which keeps them under gH as ciphered pairs of key and text, and a commit writes that
 * entry out. The checks compare the raw entry, reload it in a second Tree, or damage it before a
 * restart. The commit switch on FunData is static, so it is shared between trees.
 */
#include "core/data/BigNumberData.h"
#include "core/hub/LmGame.h"
#include "core/save/GameEncryption.h"
#include "core/save/OneKeyDataSaver.h"
#include "core/save/PrefFileData.h"
#include "core/settings/KeyTables.h"
#include "engine/device/system/FileSettings.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

using namespace Lumafen;
using testing::HasSubstr;

namespace {

struct Tree : DataGroup {
    Tree() : DataGroup(0) {
        // The cipher is set before the entry is checked, and the check comes before load, so that
        // a restored entry is the one loaded. The children exist already, as member initialisers
        // run before this body.
        saver->setDataEncryption(GameEncryption::create(KeyTables::Instance().save));
        trust = saver->checkEntry();
        setKey("g0").setDataSaver(saver.get()).load();
    }

    std::unique_ptr<OneKeyDataSaver> saver = OneKeyDataSaver::create("gH", PrefFileData::create());
    OneKeyDataSaver::EntryTrust trust;
    // The group takes ownership of its children; these pointers only refer to them. Ids are joined
    // into keys, so the list is g0.6.1.
    StringData* name = addData(StringData::create(1, "nobody"));
    DataGroup* inner = addData(DataGroup::create(6));
    IntegerData* gold = inner->addData(IntegerData::create(0, 50));
    ListIntegerData* list = inner->addData(ListIntegerData::create(1));
    BigNumberData* cash = addData(std::make_unique<BigNumberData>(7));
};

class SaveTreeTest : public WorldTest {
protected:
    static std::string Secret(std::string_view text) {
        return GameEncryption(KeyTables::Instance().save).encryptValue(text);
    }
    static std::string Pair(std::string_view key, std::string_view text) { return Secret(key) + "," + Secret(text); }
    std::string Entry() const { return mSettings->GetString("gH"); }
};

TEST_F(SaveTreeTest, TheCipherAndTheShippedKeyNeverChange) {
    // The first round applies the key as it is. The second XORs each key byte with 2, giving 3, 0,
    // 6, and the third with 4, giving 5, 6, 0.
    EXPECT_EQ(GameEncryption::Xor(Bytes(11, 0), {1, 2, 4}), (Bytes{1, 2, 4, 3, 0, 6, 5, 6, 0, 0, 3}));
    // Existing saves depend on this key and cipher; another result here would mean that they can
    // no longer be read.
    EXPECT_EQ(Secret("g0.6.1"), "Rn1PyKJr");
    const KeyTables& tables = KeyTables::Instance();
    EXPECT_THAT((std::vector{tables.text.size(), tables.save.size(), tables.account.size()}),
                testing::ElementsAre(255, 255, 256));

    const GameEncryption plain({});
    for (const auto& [text, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"ồ?>>", "4buTPz4+"}}) {
        EXPECT_EQ(plain.encryptValue(text), encoded);
        EXPECT_EQ(plain.decryptValue(encoded), text);
    }
    for (const char* damaged : {"Zg=", "Z===", "Z!==", "/w==", "4bs="})
        EXPECT_FALSE(plain.decryptValue(damaged)) << damaged;
}

TEST_F(SaveTreeTest, WritesWhatChangedAsPairsInOneCommit) {
    Tree tree;
    tree.name->setValue("");
    tree.list->addValue(3).addValue(1);
    tree.save();
    const auto count = [&](const char* key) { return Pair(key, tree.saver->getString(key, "missing")); };
    // A group's own key comes before those of its children. gold is absent because it was not
    // changed.
    EXPECT_EQ(Entry(), fmt::format("{},{},{},{},{}", count("g0"), Pair("g0.1", ""), count("g0.6"),
                                   Pair("g0.6.1", "3,1"), count("g0.7")));
    // Nothing has changed, so the settings are not written again, although the commit is logged.
    tree.save();
    EXPECT_EQ(mSettings->WriteCount(), 1);
    EXPECT_THAT(mLog, testing::ElementsAre("Commit Saves!", "Commit Saves!"));

    const Tree again;
    EXPECT_EQ(again.name->getValue(), "nobody");
    EXPECT_EQ(again.getLastChildAdded(), 3);
}

TEST_F(SaveTreeTest, AnotherProcessReadsItBack) {
    const TempFolder folder;
    const auto write = [&] {
        Engine::Device::InstallSystem(folder.Path());
        Tree tree;
        tree.name->setValue("Rồng, lửa");
        tree.gold->setValue(-77);
        tree.cash->AddValue(BigNumberAlpha(2.5f, 30));
        tree.save();
        // _exit runs no destructors, so what the parent process finds on disk was put there by
        // save() alone.
        _exit(0);
    };
    EXPECT_EXIT(write(), testing::ExitedWithCode(0), "");
    Engine::Device::InstallSystem(folder.Path());
    const Tree tree;
    EXPECT_EQ(tree.name->getValue(), "Rồng, lửa");
    EXPECT_EQ(tree.gold->getValue(), -77);
    EXPECT_EQ(tree.cash->GetValue().GetKKKString(), "2.5FF");
}

TEST_F(SaveTreeTest, ReadsTheLegacyFormAndCompactsItOnlyWithARoot) {
    for (const bool hasRoot : {false, true}) {
        // The legacy form is JSON with the key in a and the text in b. The key gone belongs to no
        // child of the tree.
        mSettings->SetString("gH", fmt::format(R"({{"data":[{{"a":"{}","b":"{}"}},{{"a":"{}","b":""}}]}})",
                                               Secret("g0.6.0"), Secret("300,297"), Secret("gone")));
        Tree tree;
        EXPECT_EQ(tree.gold->getValue(), 5);
        EXPECT_EQ(tree.saver->getUncryptFullDataContent(*tree.saver->getDataEncryption()), "g0.6.0,300,297,gone,,");
        // With a root, the save drops stored keys that the tree does not use; without one it keeps
        // them.
        tree.saver->setRootData(hasRoot ? &tree : nullptr);
        tree.save();
        EXPECT_THAT(Entry(), HasSubstr(Pair("g0.6.0", "300,297")));
        EXPECT_EQ(tree.saver->getString("gone", "dropped"), hasRoot ? "dropped" : "");
    }
    EXPECT_THAT(mErrors, testing::IsEmpty());
}

TEST_F(SaveTreeTest, GoesOnFromThePreviousEntryOrFromWhatCanBeReadOfADamagedOne) {
    using Trust = OneKeyDataSaver::EntryTrust;
    // A whole previous entry is preferred even to a newer one that is readable in part. good
    // followed by a key without a text gives older, and gives kept only when the previous entry
    // cannot be used.
    const std::string good = Pair("g0.1", "kept");
    const std::string previous = Pair("g0.1", "older");
    // A damaged entry without a check, as earlier builds wrote them, beside the previous copy's entry.
    const std::tuple<std::string, std::string, Trust, const char*> cases[] = {
        {"garbage", previous, Trust::Restored, "older"},
        {R"({"data":[{"a)", previous, Trust::Restored, "older"},
        {good + "," + Secret("g0.6.0"), previous, Trust::Restored, "older"},
        {good + "," + Secret("g0.6.0"), "garbage", Trust::Partial, "kept"},
        {good + "," + Secret("g0.6.0") + ",!!", "", Trust::Partial, "kept"},
        {"garbage", "!!,!!", Trust::Lost, "nobody"},
    };
    for (const auto& [damaged, older, trust, name] : cases) {
        SCOPED_TRACE(damaged);
        // Two flushes leave older as the previous copy and damaged as the current one for the
        // restart to find.
        mSettings->SetString("gH", older);
        ASSERT_TRUE(mSettings->Flush());
        mSettings->SetString("gH", damaged);
        ASSERT_TRUE(mSettings->Flush());
        Restart();
        {
            Tree tree;
            EXPECT_EQ(tree.trust, trust);
            EXPECT_EQ(tree.name->getValue(), name);
            tree.save();
        }
        EXPECT_TRUE(
            std::ranges::any_of(mSettings->Aside(), [&](const auto& copy) { return copy.at("gH") == damaged; }));
        Restart();
        EXPECT_EQ(Tree().trust, Trust::Whole);
        EXPECT_EQ(Tree().name->getValue(), name);
    }
}

TEST_F(SaveTreeTest, TriesAFailedCommitAgain) {
    const TempFolder folder;
    Engine::Device::InstallSystem(folder.Path());
    Tree tree;
    // A directory under the temporary name makes the write fail. The second save has no new values
    // and must still write what the first could not.
    create_directory(folder.Path() / "settings.json.tmp");
    tree.save();
    EXPECT_EQ(folder.Read("settings.json"), "");
    remove(folder.Path() / "settings.json.tmp");
    tree.save();
    EXPECT_THAT(folder.Read("settings.json"), HasSubstr("gH"));
}

TEST_F(SaveTreeTest, SwitchesHoldSavesBack) {
    Tree tree;
    // With commits off, a save still hands name to the saver and clears its flag, but the entry
    // stays unwritten. gold keeps its flag because its group's own saving is off.
    FunData::setCommitEnable(false);
    tree.inner->setInternalSaveEnable(false);
    tree.gold->setValue(1);
    tree.name->setValue("someone");
    tree.save();
    EXPECT_EQ(Entry(), "");
    EXPECT_TRUE(tree.gold->isDataChanged());
    EXPECT_FALSE(tree.name->isDataChanged());
    EXPECT_FALSE(FunData::isEnableCommit());
}

TEST_F(SaveTreeTest, ASpreadSaveTakesOneChangedChildAFrame) {
    Tree tree;
    FunData::setCommitEnable(false);
    tree.gold->setValue(1);
    tree.list->addValue(1);
    tree.inner->saveSync(LmGame::Instance());
    EXPECT_FALSE(tree.gold->isDataChanged());
    EXPECT_TRUE(tree.list->isDataChanged());
    // The first call took gold alone. The list follows in a later frame, and the spread save then
    // commits once, although commits were switched off.
    Step(2);
    EXPECT_THAT(Entry(), HasSubstr(Pair("g0.6.1", "1")));
    EXPECT_EQ(mSettings->WriteCount(), 1);
}

TEST_F(SaveTreeTest, ChildrenAreFoundInsertedAndDeleted) {
    Tree tree;
    EXPECT_EQ(tree.getDataById<StringData>(1), tree.name);
    EXPECT_EQ(tree.getDataById<IntegerData>(1), nullptr);
    EXPECT_EQ(DataGroup(0).GetRandomChild(), nullptr);
    EXPECT_THAT([&] { tree.addData(BoolData::create(6)); },
                testing::ThrowsMessage<std::logic_error>("Tree.insertData(BoolData): id 6 is already used."));
    // The key comes from the id, not from the position, and the saver from the parent.
    EXPECT_EQ(tree.insertData(0, BoolData::create(9))->getKey(), "g0.9");
    EXPECT_EQ(tree.getDataByIndex(0)->getDataSaver(), tree.saver.get());

    tree.gold->setValue(1).save();
    // Deleting the group also drops what gold has just stored, so a new tree starts from the
    // default 50.
    tree.deleteDataById(6);
    tree.save();
    EXPECT_EQ(tree.getLastChildAdded(), 3);
    EXPECT_EQ(Tree().gold->getValue(), 50);
}

} // namespace
