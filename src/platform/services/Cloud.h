// A stand-in for a games service with saved games. Each slot is one file in the folder that the setting "cloud.folder"
// names (a relative one lies in the data folder), so any synced folder serves. Without the setting nobody can sign in.
// Every result arrives later, on the main thread; the files are read beside the frames.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Files.h"

namespace platform {

enum class CloudStatus { Success, InternalError, AuthenticationError, BadInputError };

/// "Success", "InternalError" and so on.
std::string_view cloudStatusName(CloudStatus status);

/// A slot as one opening of it found it.
struct CloudSlot {
    std::string name;
    /// Tells this opening from others.
    int opening = 0;

    /// False once a commit, or a later opening, has closed it.
    bool isOpen() const;
};

struct CloudUpdate {
    double playedSeconds = 0;
    std::string description;
};

/// How far the content of a slot has come, so that conflicting copies can be told apart; nothing when the content
/// does not load. Runs on the main thread.
using SlotProgress = std::function<std::optional<int64_t>(const Bytes& content)>;

class Cloud : public Tracked {
public:
    /// A slot file larger than this is set aside as damaged, unread: it holds one player record, of a few KiB.
    static constexpr uint64_t kSlotLimit = uint64_t{16} << 20;

    /// Whether the service is set up on this machine.
    bool isAvailable() const;

    /// Signs in without a prompt. It fails when the folder is not named or not there.
    void signIn(Callback<bool> done);
    bool isSignedIn() const { return !playerId_.empty(); }
    /// The same on every machine that shares the folder; empty while signed out.
    const std::string& playerId() const { return playerId_; }

    /// Opens a slot, whose name is letters and digits. Where a sync tool has left conflicting copies beside
    /// it (files that start with its name and end as it does), only those whose content loads compete, and the one
    /// with the most progress wins; the slot keeps a tie. Each loser is kept beside it with ".lost" added.
    void open(const std::string& name, SlotProgress progressOf, Callback<CloudStatus, const CloudSlot&> done);

    /// Reads an open slot. One that was never written is empty; a damaged one is an `InternalError`.
    void read(const CloudSlot& slot, Callback<CloudStatus, const Bytes&> done);

    /// Replaces the content of an open slot, all or nothing, and closes it.
    void commit(const CloudSlot& slot, const CloudUpdate& update, const Bytes& bytes,
                Callback<CloudStatus, const CloudSlot&> done);

    /// The frame's step that hands on what has been read.
    void completeFinished();
    /// Waits until nothing is being read. The headless host uses it so that a run repeats exactly.
    void waitForReads();

    /// One slot file as it was read: nothing when it is missing or damaged.
    struct SlotFile {
        Path file;
        bool isThere = false;
        bool isTooLarge = false;
        std::optional<Bytes> content;
    };

private:
    friend struct CloudSlot;
    struct Reading {
        std::future<std::vector<SlotFile>> files;
        std::function<void(std::vector<SlotFile>&)> finish;
    };

    CloudStatus accessIf(bool isValidRequest) const;
    /// Reads the files beside the frames, then calls `finish` on the main thread.
    void readBeside(std::function<std::vector<SlotFile>()> read, std::function<void(std::vector<SlotFile>&)> finish);

    std::string playerId_;
    std::map<std::string, int> openSlots_;
    int openings_ = 0;
    std::vector<Reading> readings_;
};

Cloud& cloud();

}  // namespace platform
