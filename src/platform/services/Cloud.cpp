/*
 * Keeps save slots as files in a configured folder and settles conflicts between copies of a slot
 * when it is opened. A caller signs in, opens a slot, may read it, and commits it, which closes it
 * again. Slot files are read on other threads, but their results are acted on in
 * completeFinished(), so the map of open slots and the renaming of files stay with the thread that
 * calls it. Commits write at once, and their answers, like refusals, come through a timer.
 */
#include "platform/services/Cloud.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "platform/core/Binary.h"
#include "platform/core/Clocks.h"
#include "platform/core/Failure.h"
#include "platform/core/Lasting.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"
#include "platform/services/Device.h"
#include "platform/services/Digest.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSlotExtension = ".slot";
// A SHA-256 digest written in hexadecimal has 64 characters.
constexpr size_t kDigestLength = 64;
constexpr size_t kPlayerIdLength = 20;
constexpr uint64_t kPlayerIdLimit = 4096;

/// Nothing when the folder is not named or not there, as when its drive is not mounted.
std::optional<Path> cloudFolder() {
    // An empty name needs its own check, since joined to the data folder it would give that folder
    // itself.
    const std::string named = settings().text("cloud.folder");
    const Path folder = Files::dataFolder() / named;
    std::error_code ignored;
    if (named.empty() || !fs::is_directory(folder, ignored)) return std::nullopt;
    return folder;
}

// The callers get here after accessIf() has succeeded, so the name is one that isPlainName()
// accepted in open() and holds no path separators.
Path slotFile(const std::string& name) {
    return Files::dataFolder() / settings().text("cloud.folder") / (name + kSlotExtension);
}

// The cast matters: std::isalnum is undefined for a negative char, which a byte of non-ASCII text
// can be.
bool isLetterOrDigit(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

bool isPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, isLetterOrDigit);
}

/// The first machine to use a folder names its player.
std::string playerIdIn(const Path& folder) {
    const Path file = folder / "player-id";
    std::string stored(trimmed(Files::readText(file, kPlayerIdLimit).value_or("")));
    // A missing, empty or malformed id falls through and is overwritten by a fresh one.
    if (isPlainName(stored)) return stored;
    const std::string seed = device().uniqueId + std::to_string(clocks().utcMilliseconds());
    const std::string fresh = sha256Hex(seed).substr(0, kPlayerIdLength);
    // An id that could not be stored is not used, because the time in the seed would make the next
    // one different.
    return Files::writeText(file, fresh + '\n') ? fresh : "";
}

// A slot's file is the played time, the description and the bytes, then a digest of all three: a sync tool may
// deliver half a file.
Bytes encodeSlot(const CloudUpdate& update, const Bytes& bytes) {
    BinaryWriter writer;
    writer.write<double>(update.playedSeconds);
    writer.writeText(update.description);
    writer.writeBytes(bytes);
    // Taken before the digest itself is added, so it covers exactly what contentOf() checks as the
    // body.
    const std::string digest = sha256Hex(textOf(writer.bytes()));
    writer.writeBytes(bytesOf(digest));
    return writer.bytes();
}

/// The content of a slot file; nothing when it is damaged.
std::optional<Bytes> contentOf(const Bytes& whole) {
    // Also keeps the subtraction below from wrapping around. A file of 100 bytes has a body of 36
    // and a digest of 64.
    if (whole.size() < kDigestLength) return std::nullopt;
    const ByteSpan body = ByteSpan(whole).first(whole.size() - kDigestLength);
    if (!textOf(whole).ends_with(sha256Hex(textOf(body)))) return std::nullopt;

    try {
        BinaryReader reader(body);
        // The played time and the description are read only to get past them; the rest of the body
        // is the slot's bytes.
        reader.read<double>();
        reader.readText();
        const ByteSpan bytes = reader.readBytes(reader.remaining());
        return Bytes(bytes.begin(), bytes.end());
    } catch (const DamagedData&) {
        return std::nullopt;
    }
}

/// Beside the frames.
Cloud::SlotFile readSlotFile(const Path& file) {
    // Runs on a reading thread and changes no file. The content stays empty for a file that is
    // missing, too large, unreadable or damaged; the two flags let the finishing step tell these
    // cases apart.
    Cloud::SlotFile slot{.file = file, .isThere = Files::exists(file)};
    slot.isTooLarge = Files::isLargerThan(file, Cloud::kSlotLimit);
    if (slot.isThere && !slot.isTooLarge) {
        if (const std::optional<Bytes> whole = Files::read(file, Cloud::kSlotLimit)) slot.content = contentOf(*whole);
    }
    return slot;
}

/// A slot file that no reader should hold in memory is as good as damaged.
void setAsideIfTooLarge(Cloud::SlotFile& slot) {
    if (!slot.isTooLarge) return;
    const std::optional<Path> aside = Files::setAside(slot.file);
    Log::warning("The cloud slot file {} is larger than {} bytes, and is set aside as {}", slot.file.string(),
                 Cloud::kSlotLimit, aside.value_or(slot.file).string());
    // From here on the slot counts as new, so read() answers with success and no bytes.
    slot.isThere = false;
}

/// Such as "save (conflicted copy).slot" beside "save.slot".
std::vector<Path> conflictingCopiesOf(const Path& slot) {
    const std::string name = slot.stem();
    std::vector<Path> copies;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(slot.parent_path(), ignored)) {
        const std::string stem = entry.path().stem();
        // The length test also keeps the index in the next line within the stem. For "save", the
        // stem "save (1)" is a copy, but "save2" is a slot of its own, because a letter or digit
        // follows the name.
        const bool extendsName = stem.size() > name.size() && stem.starts_with(name);
        if (extendsName && !isLetterOrDigit(stem[name.size()]) && entry.path().extension() == kSlotExtension) {
            copies.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes ties between copies come out the same way each
    // time.
    std::ranges::sort(copies);
    return copies;
}

/// The slot first, then its conflicting copies.
std::vector<Cloud::SlotFile> readWithCopies(const Path& slot) {
    std::vector<Cloud::SlotFile> files{readSlotFile(slot)};
    for (const Path& copy : conflictingCopiesOf(slot)) files.push_back(readSlotFile(copy));
    return files;
}

// Nothing when the file has no intact content or when progressOf cannot make sense of it.
std::optional<int64_t> progressIn(const Cloud::SlotFile& slot, const SlotProgress& progressOf) {
    return slot.content ? progressOf(*slot.content) : std::nullopt;
}

/// The loser of each conflict is kept, under a name that takes it out of later ones. A copy that does not load
/// stays where it is.
void resolveConflicts(std::vector<Cloud::SlotFile>& files, const SlotProgress& progressOf) {
    // Relies on the slot being first in the list, even when its file is missing. With progress 10
    // in the slot and 15 and 12 in two copies, the first copy becomes the slot and the old slot is
    // renamed to that copy's name plus ".lost"; then 12 loses to 15 and its file gets ".lost" too.
    for (Cloud::SlotFile& file : files) setAsideIfTooLarge(file);
    const Path& slot = files.front().file;
    std::optional<int64_t> held = progressIn(files.front(), progressOf);
    for (const Cloud::SlotFile& copy : std::span(files).subspan(1)) {
        const std::optional<int64_t> challenger = progressIn(copy, progressOf);
        if (!challenger) continue;
        // On equal progress the slot stays. A slot that does not load gives way to the first copy
        // that does.
        const bool wins = !held || *challenger > *held;

        std::error_code ignored;
        // The old slot has to move away first, or renaming the copy would replace it. If there is
        // no slot file, this rename fails without harm and the copy still takes its place.
        fs::rename(wins ? slot : copy.file, copy.file.string() + ".lost", ignored);
        if (wins) {
            fs::rename(copy.file, slot, ignored);
            held = challenger;
        }
    }
}

}  // namespace

std::string_view cloudStatusName(CloudStatus status) {
    switch (status) {
        case CloudStatus::Success: return "Success";
        case CloudStatus::AuthenticationError: return "AuthenticationError";
        case CloudStatus::BadInputError: return "BadInputError";
        case CloudStatus::InternalError: break;
    }
    return "InternalError";
}

// The name alone is not enough: opening a slot again gives it a new number, and handles from the
// earlier opening stop being open.
bool CloudSlot::isOpen() const {
    const auto found = cloud().openSlots_.find(name);
    return found != cloud().openSlots_.end() && found->second == opening;
}

bool Cloud::isAvailable() const {
    return cloudFolder().has_value();
}

void Cloud::signIn(Callback<bool> done) {
    // Goes through a timer so that done never runs inside the call.
    timers().after(0, this, [this, done = std::move(done)] {
        if (const std::optional<Path> folder = cloudFolder()) playerId_ = playerIdIn(*folder);
        done(isSignedIn());
    });
}

void Cloud::open(const std::string& name, SlotProgress progressOf, Callback<CloudStatus, const CloudSlot&> done) {
    const CloudStatus status = accessIf(isPlainName(name));
    if (status != CloudStatus::Success) {
        return timers().after(0, this, [name, status, done = std::move(done)] { done(status, {name}); });
    }
    readBeside([file = slotFile(name)] { return readWithCopies(file); },
               [this, name, progressOf = std::move(progressOf), done = std::move(done)](std::vector<SlotFile>& files) {
                   resolveConflicts(files, progressOf);
                   // The counter only rises, so two openings never share a number.
                   openSlots_[name] = ++openings_;
                   done(CloudStatus::Success, {name, openings_});
               });
}

void Cloud::read(const CloudSlot& slot, Callback<CloudStatus, const Bytes&> done) {
    const CloudStatus status = accessIf(slot.isOpen());
    if (status != CloudStatus::Success) {
        return timers().after(0, this, [status, done = std::move(done)] { done(status, {}); });
    }
    readBeside([file = slotFile(slot.name)] { return std::vector{readSlotFile(file)}; },
               [done = std::move(done)](std::vector<SlotFile>& files) {
                   SlotFile& file = files.front();
                   setAsideIfTooLarge(file);
                   // A missing file is a slot not yet written, which is a success with no bytes. A
                   // damaged one is an error, so that it is not taken for an empty slot.
                   if (!file.isThere) return done(CloudStatus::Success, {});
                   if (!file.content) return done(CloudStatus::InternalError, {});
                   done(CloudStatus::Success, *file.content);
               });
}

void Cloud::commit(const CloudSlot& slot, const CloudUpdate& update, const Bytes& bytes,
                   Callback<CloudStatus, const CloudSlot&> done) {
    // Worked out before the slot is closed, since it depends on the slot being open. The slot then
    // closes whatever the outcome, so another commit needs a new open().
    CloudStatus status = accessIf(slot.isOpen());
    if (slot.isOpen()) openSlots_.erase(slot.name);
    // Written at once, since the last commit of a run has no frame after it.
    if (status == CloudStatus::Success && !Files::write(slotFile(slot.name), encodeSlot(update, bytes))) {
        status = CloudStatus::InternalError;
    }
    timers().after(0, this, [slot, status, done = std::move(done)] { done(status, slot); });
}

void Cloud::readBeside(std::function<std::vector<SlotFile>()> read,
                       std::function<void(std::vector<SlotFile>&)> finish) {
    // The task starts at once on another thread, so read must carry its own copies of what it
    // needs; finish waits for completeFinished().
    readings_.push_back({std::async(std::launch::async, std::move(read)), std::move(finish)});
}

void Cloud::completeFinished() {
    // A finish may start the next reading.
    std::vector<Reading> finished;
    for (auto reading = readings_.begin(); reading != readings_.end();) {
        // A wait of zero only asks whether the reading is done, so a slow one does not hold up the
        // frame.
        if (reading->files.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++reading;
            continue;
        }
        // Moved out before any finish runs, since a finish that adds to readings_ could invalidate
        // the iterators of this loop.
        finished.push_back(std::move(*reading));
        reading = readings_.erase(reading);
    }
    for (Reading& reading : finished) {
        guarded([&] {
            // get() throws again whatever the reading threw, so it belongs inside guarded() with
            // the finish.
            std::vector<SlotFile> files = reading.files.get();
            reading.finish(files);
        });
    }
}

void Cloud::waitForReads() {
    // Only waits; the callbacks still need a call to completeFinished().
    for (const Reading& reading : readings_) reading.files.wait();
}

CloudStatus Cloud::accessIf(bool isValidRequest) const {
    // The order decides which error is reported: a bad name while signed out gives
    // AuthenticationError. The folder is checked on each request, since it can go away after the
    // sign-in.
    if (!isSignedIn()) return CloudStatus::AuthenticationError;
    if (!isValidRequest) return CloudStatus::BadInputError;
    return isAvailable() ? CloudStatus::Success : CloudStatus::InternalError;
}

Cloud& cloud() {
    return lasting<Cloud>();
}

}  // namespace platform
