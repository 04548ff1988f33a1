/*
 * Implements the conversions and operators declared for script values. Each conversion first
 * accepts its own type as it is. Only for ClientBasic does it then try the other kinds; anything
 * left ends in Mismatch, which throws ValueError naming the type found. Arithmetic runs in 64 bits
 * and passes through Checked, so a result beyond 32 bits throws instead of wrapping. Comparisons
 * order two texts by their characters, two Pascal truth values with False below True, and anything
 * else as whole numbers.
 */
#include "hostsim/script/Value.h"

#include "platform/AsciiText.h"

#include <charconv>
#include <optional>

namespace hostsim::script {

namespace {

constexpr int64_t BasicTrue = -1;

bool IsBasic(Dialect dialect) {
    return dialect == Dialect::ClientBasic;
}

[[noreturn]] void Mismatch(const Value& value, std::string_view wanted) {
    throw ValueError("type mismatch: " + TypeWord(value) + " where " + std::string(wanted) + " is needed");
}

// For example, 2147483647 + 1 gives 2147483648 here and throws rather than being stored.
int64_t Checked(int64_t result) {
    if (result < SmallestInteger || result > LargestInteger)
        throw ValueError("overflow: " + std::to_string(result) + " does not fit in a whole number of 32 bits");
    return result;
}

// ClientBasic reads a text as a number when it holds one whole decimal number, blanks around it allowed.
std::optional<int64_t> NumberInText(const std::string& text) {
    // Only spaces are trimmed, not tabs. A text of spaces alone gives no number, so it is a
    // mismatch rather than 0.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // As in Val, a plus is skipped since from_chars takes only a minus. " +7 " reads as 7, while
    // "7 8" stops at the inner blank and is refused.
    if (*begin == '+')
        ++begin;
    int64_t number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end || begin == end)
        return std::nullopt;
    return number;
}

bool IsText(const Value& value) {
    return std::holds_alternative<std::string>(value);
}

int Compare(const Value& left, const Value& right, Dialect dialect) {
    if (IsText(left) && IsText(right)) {
        const int order = std::get<std::string>(left).compare(std::get<std::string>(right));
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    // ClientBasic truth values fall through to the numeric comparison instead. True is -1 there,
    // so True < False holds.
    if (!IsBasic(dialect) && std::holds_alternative<bool>(left) && std::holds_alternative<bool>(right))
        return int(std::get<bool>(left)) - int(std::get<bool>(right));
    const int64_t a = AsInteger(left, dialect);
    const int64_t b = AsInteger(right, dialect);
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

std::string* DialogRecord::Field(std::string_view name) {
    for (auto& [field, text] : Fields)
        if (platform::EqualIgnoringAsciiCase(field, name))
            return &text;
    return nullptr;
}

std::string TypeWord(const Value& value) {
    // The index is the variant's alternative, so this order must follow Value's alternatives.
    static const char* const Words[] = {"Empty", "Integer", "String", "Boolean", "a dialog"};
    return Words[value.index()];
}

int64_t AsInteger(const Value& value, Dialect dialect) {
    if (const auto* number = std::get_if<int64_t>(&value))
        return *number;
    if (IsBasic(dialect)) {
        // Empty counts as 0 and True as -1. A text converts only when NumberInText finds a number,
        // and Checked refuses one beyond 32 bits.
        if (std::holds_alternative<std::monostate>(value))
            return 0;
        if (const auto* flag = std::get_if<bool>(&value))
            return *flag ? BasicTrue : 0;
        if (const auto* text = std::get_if<std::string>(&value))
            if (auto number = NumberInText(*text))
                return Checked(*number);
    }
    Mismatch(value, "a whole number");
}

std::string AsText(const Value& value, Dialect dialect) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (IsBasic(dialect)) {
        if (std::holds_alternative<std::monostate>(value))
            return {};
        if (const auto* number = std::get_if<int64_t>(&value))
            return std::to_string(*number);
        if (const auto* flag = std::get_if<bool>(&value))
            return *flag ? "True" : "False";
    }
    Mismatch(value, "a String");
}

bool AsBoolean(const Value& value, Dialect dialect) {
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    // ClientBasic takes any value whose number is non-zero as true, so "0" is false and "5" true.
    // A text that holds no number still throws through AsInteger.
    if (IsBasic(dialect))
        return AsInteger(value, dialect) != 0;
    Mismatch(value, "True or False");
}

Value ConvertTo(const Value& value, const TypeName& type, Dialect dialect) {
    switch (type.Kind) {
    case TypeKind::Variant:
        return value;
    case TypeKind::Integer:
        return Checked(AsInteger(value, dialect));
    case TypeKind::String:
        return AsText(value, dialect);
    case TypeKind::Boolean:
        return AsBoolean(value, dialect);
    case TypeKind::Named:
        break;
    }
    // A Named type accepts only a dialog record, returned as the same shared pointer, so both
    // values then refer to one record.
    if (std::holds_alternative<std::shared_ptr<DialogRecord>>(value))
        return value;
    Mismatch(value, "a dialog");
}

Value InitialValue(const TypeName& type) {
    switch (type.Kind) {
    case TypeKind::Integer:
        return int64_t{0};
    case TypeKind::String:
        return std::string();
    case TypeKind::Boolean:
        return false;
    case TypeKind::Variant:
    case TypeKind::Named:
        break;
    }
    // Variant and dialog types start Empty.
    return std::monostate{};
}

Value ApplyUnary(Operator op, const Value& operand, Dialect dialect) {
    if (op == Operator::Negate)
        return Checked(-AsInteger(operand, dialect));
    // Not flips a truth value; on anything else it is the bitwise complement. So Not 0 is -1,
    // which is ClientBasic's True.
    if (const auto* flag = std::get_if<bool>(&operand))
        return !*flag;
    return ~AsInteger(operand, dialect);
}

Value ApplyBinary(Operator op, const Value& left, const Value& right, Dialect dialect) {
    switch (op) {
    case Operator::Concatenate:
        return AsText(left, dialect) + AsText(right, dialect);
    case Operator::Add:
        // Two texts are joined even by +, and any other mix is added as numbers. In ClientBasic,
        // "2" + 3 gives 5.
        if (IsText(left) && IsText(right))
            return std::get<std::string>(left) + std::get<std::string>(right);
        return Checked(AsInteger(left, dialect) + AsInteger(right, dialect));
    case Operator::Subtract:
        return Checked(AsInteger(left, dialect) - AsInteger(right, dialect));
    case Operator::Multiply:
        return Checked(AsInteger(left, dialect) * AsInteger(right, dialect));
    case Operator::Divide:
    case Operator::Modulo: {
        const int64_t dividend = AsInteger(left, dialect);
        const int64_t divisor = AsInteger(right, dialect);
        // Division truncates toward zero, and the remainder takes the dividend's sign. Checked
        // catches -2147483648 / -1, whose result of 2147483648 is beyond 32 bits.
        if (divisor == 0)
            throw ValueError("division by zero");
        return Checked(op == Operator::Divide ? dividend / divisor : dividend % divisor);
    }
    case Operator::Equal:
        return Compare(left, right, dialect) == 0;
    case Operator::NotEqual:
        return Compare(left, right, dialect) != 0;
    case Operator::Less:
        return Compare(left, right, dialect) < 0;
    case Operator::LessOrEqual:
        return Compare(left, right, dialect) <= 0;
    case Operator::Greater:
        return Compare(left, right, dialect) > 0;
    case Operator::GreaterOrEqual:
        return Compare(left, right, dialect) >= 0;
    case Operator::And:
    case Operator::Or:
    case Operator::Xor:
        break;
    case Operator::Negate:
    case Operator::Not:
        throw std::logic_error("a unary operator applied to two operands");
    }
    // And, Or and Xor are logical on two truth values and bitwise otherwise. In ClientBasic, True
    // And 6 is -1 & 6, which is 6.
    if (std::holds_alternative<bool>(left) && std::holds_alternative<bool>(right)) {
        const bool a = std::get<bool>(left);
        const bool b = std::get<bool>(right);
        return op == Operator::And ? a && b : (op == Operator::Or ? a || b : a != b);
    }
    const int64_t a = AsInteger(left, dialect);
    const int64_t b = AsInteger(right, dialect);
    return op == Operator::And ? a & b : (op == Operator::Or ? a | b : a ^ b);
}

} // namespace hostsim::script
