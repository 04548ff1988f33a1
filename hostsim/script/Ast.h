// A parsed script, the same shape for both languages: declarations, routines and statements. The parsers build it,
// the interpreter runs it.
#pragma once

#include "hostsim/script/Dialect.h"
#include "hostsim/script/ScriptError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hostsim::script {

struct Routine;

enum class Operator {
    Add,
    Subtract,
    Multiply,
    Divide, // whole-number division: ClientBasic "\", ClientPascal div
    Modulo,
    Concatenate, // ClientBasic "&"
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    And,
    Or,
    Xor,
    Negate,
    Not,
};

struct Expression {
    enum class Form {
        Integer, // Number
        String,  // Text
        Name,    // a variable, a constant or a call without arguments: Name
        Field,   // Operands[0].Name
        Call,    // Name(Operands...)
        Unary,   // Op Operands[0]
        Binary,  // Operands[0] Op Operands[1]
    };
    Form Shape = Form::Integer;
    SourcePlace Place;
    int64_t Number = 0;
    std::string Text; // a string literal's value
    std::string Name; // as written
    std::string Key;  // the name in lower case
    Operator Op = Operator::Add;
    std::vector<std::unique_ptr<Expression>> Operands;
    int Height = 1; // the levels of this expression and its deepest operand, for the reader's limit
};

// A type of a declared name. Named: a dialog type of ClientBasic (Dim Dlg As DlgType).
enum class TypeKind { Variant, Integer, String, Boolean, Named };

struct TypeName {
    TypeKind Kind = TypeKind::Variant;
    std::string Key; // the dialog type's name in lower case, for Named
};

// Dim, Var or Const: one name with its type and, for constants and ClientPascal's initialised variables, a value.
struct Declaration {
    SourcePlace Place;
    std::string Name;
    std::string Key;
    TypeName Type;
    std::unique_ptr<Expression> Initial;
    bool Constant = false;
};

// One line of a ClientBasic dialog definition: Text, TextBox, GroupBox, OKButton, CancelButton.
struct DialogItem {
    SourcePlace Place;
    std::string Kind;                                  // the item's keyword in lower case
    std::vector<std::unique_ptr<Expression>> Geometry; // left, top, width, height in dialog units
    std::unique_ptr<Expression> Caption;               // Text and GroupBox
    std::string Field;                                 // the ".name" of TextBox and GroupBox, as written
};

// Begin Dialog NAME left, top, width, height, "title" ... End Dialog.
struct DialogDefinition {
    SourcePlace Place;
    std::string Name;
    std::string Key;
    std::vector<std::unique_ptr<Expression>> Geometry;
    std::unique_ptr<Expression> Title;
    std::vector<DialogItem> Items;
};

struct Statement;
using StatementList = std::vector<std::unique_ptr<Statement>>;

// One ElseIf part of a block If: its condition and its statements.
struct ConditionalBranch {
    SourcePlace Place;
    std::unique_ptr<Expression> Condition;
    StatementList Body;
};

struct Statement {
    enum class Form {
        Assign,  // Target := Value
        Call,    // Value is the call
        If,      // If Value Then Body, ElseIf Branches in turn, Else ElseBody
        While,   // While Value Body
        Block,   // Body
        Exit,    // leaves the routine (or the main block)
        Declare, // a Dim inside a routine: Declared
        Dialog,  // a dialog definition inside a routine: DialogType
    };
    Form Shape = Form::Block;
    SourcePlace Place;
    std::unique_ptr<Expression> Target;
    std::unique_ptr<Expression> Value;
    StatementList Body;
    // A list, not If statements nested in ElseBody: a long ElseIf chain is read, run and freed without recursion.
    std::vector<ConditionalBranch> Branches;
    StatementList ElseBody;
    std::vector<Declaration> Declared;
    std::shared_ptr<const DialogDefinition> DialogType;
};

// A Sub or Function of ClientBasic, a Procedure or Function of ClientPascal. Parameters are passed by value.
struct Routine {
    SourcePlace Place;
    std::string Name;
    std::string Key;
    bool IsFunction = false;
    TypeName Result;
    std::vector<Declaration> Parameters;
    std::vector<Declaration> Locals; // ClientPascal's Var and Const before the routine's Begin
    StatementList Body;
};

struct Program {
    std::string File;
    Dialect Language = Dialect::ClientBasic;
    std::vector<Declaration> Globals;
    std::vector<std::shared_ptr<const DialogDefinition>> Dialogs; // defined outside any routine
    std::vector<std::unique_ptr<Routine>> Routines;
    // ClientPascal's main block; ClientBasic runs its Sub Main instead.
    StatementList Main;
    SourcePlace MainPlace;
};

} // namespace hostsim::script
