#include "platform/services/Cloud.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Binary.h"
#include "platform/core/Clocks.h"
#include "platform/core/Lasting.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"
#include "platform/services/Device.h"
#include "platform/services/Digest.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSlotExtension = ".slot";
constexpr size_t kDigestLength = 64;
constexpr size_t kPlayerIdLength = 20;

struct SlotContent {
    double playedSeconds = 0;
    Bytes bytes;
};

/// Nothing when the folder is not named or not there, as when its drive is not mounted.
std::optional<Path> cloudFolder() {
    const std::string named = settings().text("cloud.folder");
    const Path folder = Files::dataFolder() / named;
    std::error_code ignored;
    if (named.empty() || !fs::is_directory(folder, ignored)) return std::nullopt;
    return folder;
}

Path slotFile(const std::string& name) {
    return Files::dataFolder() / settings().text("cloud.folder") / (name + kSlotExtension);
}

bool isLetterOrDigit(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

bool isPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, isLetterOrDigit);
}

/// The first machine to use a folder names its player.
std::string playerIdIn(const Path& folder) {
    const Path file = folder / "player-id";
    std::string stored(trimmed(Files::readText(file).value_or("")));
    if (isPlainName(stored)) return stored;
    const std::string seed = device().uniqueId + std::to_string(clocks().utcMilliseconds());
    const std::string fresh = sha256Hex(seed).substr(0, kPlayerIdLength);
    return Files::writeText(file, fresh + '\n') ? fresh : "";
}

// A slot's file is the played time, the description and the bytes, then a digest of all three: a sync tool may
// deliver half a file.
Bytes encodeSlot(const CloudUpdate& update, const Bytes& bytes) {
    BinaryWriter writer;
    writer.write<double>(update.playedSeconds);
    writer.writeText(update.description);
    writer.writeBytes(bytes);
    const std::string digest = sha256Hex(textOf(writer.bytes()));
    writer.writeBytes(bytesOf(digest));
    return writer.bytes();
}

/// Nothing when the file is missing or damaged.
std::optional<SlotContent> readSlot(const Path& file) {
    const Bytes whole = Files::read(file).value_or(Bytes{});
    if (whole.size() < kDigestLength) return std::nullopt;
    const ByteSpan body = ByteSpan(whole).first(whole.size() - kDigestLength);
    if (!textOf(whole).ends_with(sha256Hex(textOf(body)))) return std::nullopt;

    try {
        BinaryReader reader(body);
        const auto playedSeconds = reader.read<double>();
        reader.readText();
        const ByteSpan bytes = reader.readBytes(reader.remaining());
        return SlotContent{playedSeconds, Bytes(bytes.begin(), bytes.end())};
    } catch (const DamagedData&) {
        return std::nullopt;
    }
}

/// Such as "save (conflicted copy).slot" beside "save.slot".
std::vector<Path> conflictingCopiesOf(const Path& slot) {
    const std::string name = slot.stem();
    std::vector<Path> copies;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(slot.parent_path(), ignored)) {
        const std::string stem = entry.path().stem();
        const bool extendsName = stem.size() > name.size() && stem.starts_with(name);
        if (extendsName && !isLetterOrDigit(stem[name.size()]) && entry.path().extension() == kSlotExtension) {
            copies.push_back(entry.path());
        }
    }
    std::ranges::sort(copies);
    return copies;
}

/// The loser of each conflict is kept, under a name that takes it out of later ones.
void resolveConflicts(const Path& slot) {
    for (const Path& copy : conflictingCopiesOf(slot)) {
        const std::optional<SlotContent> challenger = readSlot(copy);
        if (!challenger) continue;
        const std::optional<SlotContent> holder = readSlot(slot);
        const bool wins = !holder || challenger->playedSeconds > holder->playedSeconds;

        std::error_code ignored;
        fs::rename(wins ? slot : copy, copy.string() + ".lost", ignored);
        if (wins) fs::rename(copy, slot, ignored);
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

bool CloudSlot::isOpen() const {
    const auto found = cloud().openSlots_.find(name);
    return found != cloud().openSlots_.end() && found->second == opening;
}

bool Cloud::isAvailable() const {
    return cloudFolder().has_value();
}

void Cloud::signIn(Callback<bool> done) {
    timers().after(0, this, [this, done = std::move(done)] {
        if (const std::optional<Path> folder = cloudFolder()) playerId_ = playerIdIn(*folder);
        done(isSignedIn());
    });
}

void Cloud::open(const std::string& name, Callback<CloudStatus, const CloudSlot&> done) {
    timers().after(0, this, [this, name, done = std::move(done)] {
        const CloudStatus status = accessIf(isPlainName(name));
        if (status != CloudStatus::Success) return done(status, {name});
        resolveConflicts(slotFile(name));
        openSlots_[name] = ++openings_;
        done(status, {name, openings_});
    });
}

void Cloud::read(const CloudSlot& slot, Callback<CloudStatus, const Bytes&> done) {
    timers().after(0, this, [name = slot.name, status = accessIf(slot.isOpen()), done = std::move(done)] {
        if (status != CloudStatus::Success || !Files::exists(slotFile(name))) return done(status, {});
        const std::optional<SlotContent> content = readSlot(slotFile(name));
        if (!content) return done(CloudStatus::InternalError, {});
        done(status, content->bytes);
    });
}

void Cloud::commit(const CloudSlot& slot, const CloudUpdate& update, const Bytes& bytes,
                   Callback<CloudStatus, const CloudSlot&> done) {
    CloudStatus status = accessIf(slot.isOpen());
    if (slot.isOpen()) openSlots_.erase(slot.name);
    // Written at once, since the last commit of a run has no frame after it.
    if (status == CloudStatus::Success && !Files::write(slotFile(slot.name), encodeSlot(update, bytes))) {
        status = CloudStatus::InternalError;
    }
    timers().after(0, this, [slot, status, done = std::move(done)] { done(status, slot); });
}

CloudStatus Cloud::accessIf(bool isValidRequest) const {
    if (!isSignedIn()) return CloudStatus::AuthenticationError;
    if (!isValidRequest) return CloudStatus::BadInputError;
    return isAvailable() ? CloudStatus::Success : CloudStatus::InternalError;
}

Cloud& cloud() {
    return lasting<Cloud>();
}

}  // namespace platform
