// The values of a running script and the conversions between them. ClientBasic converts freely between numbers,
// texts and truth values (True is -1); ClientPascal converts nothing: a value of the wrong type is an error.
#pragma once

#include "hostsim/script/Ast.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace hostsim::script {

// A value that does not fit where it is used; the interpreter adds the place.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A variable of a ClientBasic dialog type: one text per TextBox of the definition, by field name.
struct DialogRecord {
    std::shared_ptr<const DialogDefinition> Type;
    std::vector<std::pair<std::string, std::string>> Fields; // field name, text

    // The text of the field (any case), or nullptr when the dialog has no such field.
    std::string* Field(std::string_view name);
};

// Empty is the value of a ClientBasic variable that was declared without a type and not set yet.
using Value = std::variant<std::monostate, int64_t, std::string, bool, std::shared_ptr<DialogRecord>>;

// A Pascal Integer and a Basic Long: 32 bits with a sign.
inline constexpr int64_t SmallestInteger = -2147483648LL;
inline constexpr int64_t LargestInteger = 2147483647LL;

// "Integer", "String", "Boolean", "dialog", "Empty": for messages.
std::string TypeWord(const Value& value);

// The value as a whole number, a text, a truth value; ValueError when the dialect does not convert it.
int64_t AsInteger(const Value& value, Dialect dialect);
std::string AsText(const Value& value, Dialect dialect);
bool AsBoolean(const Value& value, Dialect dialect);

// The value converted for a variable of the type (a dialog type takes only a dialog record).
Value ConvertTo(const Value& value, const TypeName& type, Dialect dialect);

// The value a variable of the type starts with.
Value InitialValue(const TypeName& type);

// Applies a unary or binary operator. ValueError for operands that do not fit, a result beyond 32 bits or a
// division by zero.
Value ApplyUnary(Operator op, const Value& operand, Dialect dialect);
Value ApplyBinary(Operator op, const Value& left, const Value& right, Dialect dialect);

} // namespace hostsim::script
