/*
 * Reads one entry of a store into a list of pairs, serves all lookups from that list and writes it
 * back as a whole on commit. Storing a value only changes the list and sets mDataChanged; commit
 * formats the list, hands it to the store and flushes. checkEntry has to follow once the cipher is
 * set: it lets the store choose a copy, reads the pairs again, and drops the undecipherable ones
 * where no copy was whole.
 */
#include "core/save/OneKeyDataSaver.h"

#include "core/data/DataGroup.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/ProtectedNumber.h"
#include "core/save/DataSaverContainer.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Lumafen {

using namespace Engine;

namespace {

// Compares the opening characters only, without parsing. With white space before the brace, the
// text would be read as pairs joined by commas.
bool IsLegacy(std::string_view text) {
    return text.starts_with(R"({"data")");
}

ListSaveKey ReadLegacy(std::string_view text) {
    return Json::Read<ListSaveKey>(text).value_or(ListSaveKey{});
}

ListSaveKey ReadPairs(std::string_view text) {
    if (IsLegacy(text))
        return ReadLegacy(text);
    ListSaveKey pairs;
    const std::vector<std::string_view> parts = NumberText::Split(text, ',');
    // A last part without a partner is dropped: "a,b,c" gives just the pair (a, b). Keys are not
    // compared here, so of two equal ones a lookup finds the first.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        pairs.data.emplace_back().init(parts[i], parts[i + 1]);
    return pairs;
}

} // namespace

OneKeyDataSaver::OneKeyDataSaver(std::string rootKey, std::unique_ptr<IFileData> store)
    : mFileHandle(std::move(store)), mRootKey(std::move(rootKey)) {
    DataSaverContainer::AddSaver(*this);
    loadContent();
}

std::unique_ptr<OneKeyDataSaver> OneKeyDataSaver::create(std::string rootKey, std::unique_ptr<IFileData> store) {
    return std::make_unique<OneKeyDataSaver>(std::move(rootKey), std::move(store));
}

void OneKeyDataSaver::setStringValue(std::string_view key, std::string_view text) {
    mDataChanged = true;
    mDataList.setString(key, text);
}

std::string OneKeyDataSaver::getStringValue(std::string_view key, std::string_view fallback) const {
    return mDataList.getString(key, fallback);
}

void OneKeyDataSaver::commit() {
    if (!mDataChanged)
        return;
    saveContent();
    // Stays set when the flush fails, so that the next commit tries again.
    mDataChanged = !mFileHandle->commit();
}

void OneKeyDataSaver::saveContent() {
    // The flag is cleared only if a root is set. Without one it stays up, and a save after
    // setRootData can still compact.
    if (mRootGroup && std::exchange(mNeedCompactData, false))
        compact();
    saveTextContent(mDataList.formatContent());
}

void OneKeyDataSaver::saveTextContent(std::string_view text) {
    mFileHandle->saveContent(mRootKey, text);
}

void OneKeyDataSaver::loadContent() {
    const std::string text = getFullDataContent();
    mDataList = ReadPairs(text);
    mNeedCompactData = IsLegacy(text);
}

std::optional<std::uint64_t> OneKeyDataSaver::savesCountOf(std::string_view text) const {
    if (mSavesCountKey.empty())
        return std::nullopt;
    // Keys are stored enciphered, so this lookup needs a cipher that gives the same text for the
    // same key each time.
    const std::string stored = ReadPairs(text).getString(encrypt(mSavesCountKey), "");
    const std::optional<std::string> count = stored.empty() ? std::nullopt : decrypt(stored);
    if (!count)
        return std::nullopt;
    ProtectedNumber<std::int64_t> value;
    // A negative count must not reach the cast below: -1 would become the largest count there is,
    // and its copy would pass for the newest.
    if (!value.loadFromString(*count) || value.getValue() < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(value.getValue());
}

OneKeyDataSaver::EntryTrust OneKeyDataSaver::checkEntry(std::string savesCountKey) {
    mSavesCountKey = std::move(savesCountKey);
    const IFileData::Trust trust = mFileHandle->guard(
        mRootKey, [this](std::string_view text) { return isReadable(text); },
        [this](std::string_view text) { return savesCountOf(text); });
    // The store may have put another copy in use, so the pairs read by the constructor no longer
    // count.
    loadContent();
    if (trust == IFileData::Trust::Whole)
        return EntryTrust::Whole;
    // The first commit then writes a whole entry, even if nothing else changes.
    mDataChanged = true;
    if (trust == IFileData::Trust::Restored)
        return EntryTrust::Restored;
    // Left in, these would be written back as if they were sound.
    std::erase_if(mDataList.data, [this](const SaveKey& pair) { return !canDecipher(pair); });
    if (mDataList.data.empty())
        return EntryTrust::Lost;
    return trust == IFileData::Trust::Damaged ? EntryTrust::Partial : EntryTrust::PartialWithoutCopy;
}

std::string OneKeyDataSaver::getFullDataContent() const {
    return mFileHandle->loadContent(mRootKey, "");
}

std::string OneKeyDataSaver::getUncryptFullDataContent(const IEncryption& cipher) const {
    const ListSaveKey pairs = ReadLegacy(getFullDataContent());
    std::string text;
    // A key or text that cannot be deciphered leaves an empty place, so the pairs after it keep
    // their positions.
    for (const SaveKey& pair : pairs.data)
        text += fmt::format("{},{},", cipher.decryptValue(pair.getKey()).value_or(""),
                            cipher.decryptValue(pair.getValue()).value_or(""));
    return text;
}

bool OneKeyDataSaver::isReadable(std::string_view text) const {
    const ListSaveKey pairs = ReadPairs(text);
    // Whole pairs have an odd number of commas. "k1,v1,k2" has two, so it was cut short, which the
    // pairs alone would not show, since ReadPairs drops the k2.
    const bool isWhole = IsLegacy(text) || std::ranges::count(text, ',') % 2 == 1;
    return isWhole && !pairs.data.empty() &&
           std::ranges::all_of(pairs.data, [this](const SaveKey& pair) { return canDecipher(pair); });
}

void OneKeyDataSaver::setRootData(DataGroup* root) {
    mRootGroup = root;
}

bool OneKeyDataSaver::canDecipher(const SaveKey& pair) const {
    return !pair.getKey().empty() && decrypt(pair.getKey()) && decrypt(pair.getValue());
}

void OneKeyDataSaver::compact() {
    // A commit is under way already.
    const bool commits = FunData::isEnableCommit();
    FunData::setCommitEnable(false);
    // Emptied before the root saves, so that only the values still in the tree come back into the
    // list.
    mDataList.clearAll();
    mRootGroup->setDataChanged(true).save();
    // Puts back the earlier setting instead of switching commits on, since they may have been off
    // before.
    FunData::setCommitEnable(commits);
}

} // namespace Lumafen
