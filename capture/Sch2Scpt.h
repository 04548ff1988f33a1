// The macro recorder: turns the selected primitives of one schematic document into a ClientBasic or ClientPascal
// script that re-creates them around a placement point X, Y which the script asks for.
#pragma once

#include "capture/Sch2ScptMessages.h"
#include "capture/Sch2ScptStatements.h"
#include "capture/Sch2ScptStrList.h"
#include "capture/Sch2ScptTemplate.h"
#include "capture/Sch2ScptTextFile.h"
#include "capture/SchAPITypes.h"
#include "hostkit/InterfaceRef.h"
#include "hostkit/RT_ClientServerInterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace snapscribe {

// The capture settings shared by the capture command, the wizard and the recorder. A new record holds the presets
// every capture starts from. The record owns its view reference: copying it adds one, dropping it releases one.
struct TSetUpInfo {
    std::string MacroType = "ClientBasic"; // "ClientBasic" or "ClientPascal"
    std::string MacroFileName;             // full path of the script to write (the name the wizard proposes)
    hostkit::TInterfaceRef<hostkit::IServerDocumentView> DocumentView;
    bool LoadMacro = true;      // open the script in the host editor afterwards
    bool RunMacro = false;      // run the script afterwards
    std::int32_t LocationX = 0; // the reference point, in sheet units
    std::int32_t LocationY = 0;
    bool KeepDocumentOpen = true; // deselect at the end (true) or close the document (false)
};

// The longest text the record's fields hold. A longer script path is refused rather than shortened: the script is
// written where the user asked, or not at all.
inline constexpr std::size_t SetUpTextMaxLength = 255;

// Writes the script in one pass, in memory bounded whatever the sheet. The template is read first; then the script
// file is written line by line, and at each circuit-code placeholder a walk over the document's objects generates
// every selected object's block with that placeholder's indentation straight into the script, through a buffer of
// about a megabyte drained at object boundaries. The variables the selected parts' types declare, and the dialog built
// from them, go into placeholders that may come before the circuit code; most sheets declare none, so the script is
// first written as for none, and the walk stops at the first declaration it meets. Only then does a light walk gather
// every variable, and the script is written again, with its dialog.
class TMacroRecorder {
public:
    // Makes the settings' document the editor's current one.
    TMacroRecorder(const TSetUpInfo& settings, TRecorderMessages& messages);
    TMacroRecorder(const TMacroRecorder&) = delete;
    TMacroRecorder& operator=(const TMacroRecorder&) = delete;

    // Writes the script. True when it was written; false after telling the user (or, for a document without file
    // name, silently). A failing file operation raises hostkit::EInOutError.
    bool Execute();

    bool IsPascal() const { return isPascal_; }

private:
    bool GenerateScript();
    // Reads the template's lines.
    void ReadTemplate(const std::string& templatePath);
    // The variables of the selected parts, as the circuit code will declare them.
    void GatherVariables();
    // Fills the dialog declaration and code for the variables the parts declared.
    void BuildDialog();
    // Whether the variables are known before the script is written, or taken to be none until a part declares one.
    enum class TVariables { Gathered, NoneSoFar };
    // Writes the template into the script, each placeholder line followed by its expansion. False, with the script
    // unfinished, when variables were taken to be none and a part declared one.
    bool WriteScript(TVariables variables);
    // False where WriteScript is.
    bool WriteExpansion(TPlaceholder placeholder, std::string_view indent, TTextFileWriter& script,
                        TVariables variables);
    // Generates the block of every selected object into the script, each line after Indent. False where WriteScript
    // is, having stopped at the declaring part.
    bool WriteCircuitCode(std::string_view indent, TTextFileWriter& script, TVariables variables);

    bool hasGlobalVariables_ = true;
    bool isPascal_;
    hostkit::TInterfaceRef<hostkit::IServerDocumentView> documentView_;
    TSchHandle documentHandle_ = 0;
    std::string macroFileName_;
    std::vector<std::string> templateLines_;
    TStatementWriter statements_;
    TStrList variables_;
    TStrList dialogDeclaration_;
    TStrList dialogCode_;
    TRecorderMessages& messages_;
};

} // namespace snapscribe
