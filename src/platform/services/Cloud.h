// A stand-in for a games service with saved games. Each slot is one file in the folder that the setting "cloud.folder"
// names (a relative one lies in the data folder), so any synced folder serves. Without the setting nobody can sign in.
// Every result arrives later, on the main thread.
#pragma once

#include <map>
#include <string>
#include <string_view>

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

class Cloud : public Tracked {
public:
    /// Whether the service is set up on this machine.
    bool isAvailable() const;

    /// Signs in without a prompt. It fails when the folder is not named or not there.
    void signIn(Callback<bool> done);
    bool isSignedIn() const { return !playerId_.empty(); }
    /// The same on every machine that shares the folder; empty while signed out.
    const std::string& playerId() const { return playerId_; }

    /// Opens a slot, whose name is letters and digits. Where a sync tool has left conflicting copies beside
    /// it (files that start with its name and end as it does), the one with the longest played time wins.
    void open(const std::string& name, Callback<CloudStatus, const CloudSlot&> done);

    /// Reads an open slot. One that was never written is empty; a damaged one is an `InternalError`.
    void read(const CloudSlot& slot, Callback<CloudStatus, const Bytes&> done);

    /// Replaces the content of an open slot, all or nothing, and closes it.
    void commit(const CloudSlot& slot, const CloudUpdate& update, const Bytes& bytes,
                Callback<CloudStatus, const CloudSlot&> done);

private:
    friend struct CloudSlot;

    CloudStatus accessIf(bool isValidRequest) const;

    std::string playerId_;
    std::map<std::string, int> openSlots_;
    int openings_ = 0;
};

Cloud& cloud();

}  // namespace platform
