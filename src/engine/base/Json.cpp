#include "engine/base/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace ferrowind {
namespace {

using Json = nlohmann::json;

/// Builds the document as the library's parser reads it, with the arrays and objects that are open on a stack of its
/// own. (A parse callback could count them too, but the library then looks over the parent again at the end of every
/// array and object, so that the time grows with the square of the length.)
class ShallowBuilder {
public:
    explicit ShallowBuilder(Json& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t&) { throw std::runtime_error("it holds binary data"); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        Json& object = *_open.back();
        if (object.contains(name)) throw std::runtime_error(fmt::format("it names \"{}\" twice in one object", name));
        _member = &object[std::move(name)];
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    template <class Value>
    Json& Place(Value&& value) {
        if (_open.empty()) return _root = Json(std::forward<Value>(value));
        Json& parent = *_open.back();
        if (parent.is_array()) return parent.emplace_back(std::forward<Value>(value));
        return *_member = Json(std::forward<Value>(value));
    }

    template <class Value>
    bool Put(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(Json container) {
        if (std::ssize(_open) == kMaxJsonDepth) {
            throw std::runtime_error(fmt::format("it nests more than {} arrays and objects deep", kMaxJsonDepth));
        }
        _open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    std::vector<Json*> _open;
    Json* _member = nullptr;
};

}  // namespace

Json ParseShallowJson(std::string_view text) {
    Json root;
    ShallowBuilder builder(root);
    if (!Json::sax_parse(text, &builder)) throw std::runtime_error("it is not JSON");
    return root;
}

}  // namespace ferrowind
