/*
 * Turns a settings document into typed values and back, and reads those values with defaults. The
 * parser first takes in every boolean and string, then goes through the schema and drops keys of
 * the wrong type, so a bad key costs only itself. The serializer writes the flat object the parser
 * reads.
 */
#include "platform/remote/RemoteConfig.h"

#include <nlohmann/json.hpp>

namespace platform {

std::optional<RemoteValues> parseRemoteValues(const std::string& text, const RemoteSchema& schema, std::string& error,
                                              std::size_t maxBytes, std::vector<MistypedKey>* mistyped) {
    if (text.size() > maxBytes) {
        error = "the document is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    // With exceptions turned off by the last argument, bad text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the document is not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "the document is not a JSON object";
        return std::nullopt;
    }
    RemoteValues values;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    for (const auto& [key, kind] : schema) {
        auto it = doc.find(key);
        if (it == doc.end()) continue;
        const bool right = kind == RemoteValueKind::Bool ? it->is_boolean() : it->is_string();
        if (right) continue;
        // The first loop ignores the schema, so "yes" for a Bool key is in the map by now and must
        // go; a number never got in, and erasing it does nothing.
        values.erase(key);
        if (mistyped)
            mistyped->push_back(
                {key, "\"" + key + "\" must be " + (kind == RemoteValueKind::Bool ? "true or false" : "a string")});
    }
    return values;
}

std::string remoteValuesToJson(const RemoteValues& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&, &k = key](const auto& v) { doc[k] = v; }, value);
    // Stored text must be valid UTF-8 even if a document was not.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool RemoteConfig::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Nothing is converted: a key holding the string "true" reads as the default here.
    const bool* b = std::get_if<bool>(&it->second);
    return b ? *b : defaultValue;
}

std::string RemoteConfig::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : defaultValue;
}

}  // namespace platform
