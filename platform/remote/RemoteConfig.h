#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Event.h"

namespace platform {

enum class ConfigOrigin { Default, Cached, Remote };
// None: no fetch was made (no source is set).
enum class ConfigRequestStatus { None, Failed, Success };

// What the fetch-completed event carries: where the values now held came from.
struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    ConfigRequestStatus status = ConfigRequestStatus::None;
};

enum class RemoteValueKind { Bool, String };
// The keys a document must give their proper type, if it gives them at all.
using RemoteSchema = std::vector<std::pair<std::string, RemoteValueKind>>;
using RemoteValue = std::variant<bool, std::string>;
using RemoteValues = std::map<std::string, RemoteValue>;

// A schema key the document gives with the wrong type, and what it must be.
struct MistypedKey {
    std::string key;
    std::string why;  // "\"EnableAd\" must be true or false"
};

// Reads a remote settings document: a JSON object of at most `maxBytes`.
// Each schema key is read on its own: one of the wrong type is left out and
// named in `mistyped` (when given), the others are kept. Other keys with a
// true/false or text value are kept, the rest ignored. A document that is
// not such an object gives nothing, and `error` says why.
std::optional<RemoteValues> parseRemoteValues(const std::string& text, const RemoteSchema& schema, std::string& error,
                                              std::size_t maxBytes = 64 * 1024,
                                              std::vector<MistypedKey>* mistyped = nullptr);
std::string remoteValuesToJson(const RemoteValues& values);

// The remote-configuration client: one fetch whose end is always reported
// on the main loop, then typed reads with defaults. Until a fetch succeeds
// the values are the last good ones the client kept, or none.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    Event<const ConfigResponse&> fetchCompleted;

    // Starts the fetch; the attribute records are empty and not sent.
    template <class UserAttributes, class AppAttributes>
    void FetchConfigs(const UserAttributes&, const AppAttributes&) {
        fetch();
    }
    virtual void fetch() = 0;

    bool getBool(const std::string& key, bool defaultValue = false) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    const RemoteValues& values() const { return values_; }

protected:
    RemoteValues values_;
};

}  // namespace platform
