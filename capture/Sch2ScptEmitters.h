// The primitive emitters: for each object kind the block of statements that re-creates it through the host's
// placement process.
#pragma once

#include "capture/Sch2ScptStatements.h"
#include "capture/Sch2ScptStrList.h"
#include "capture/SchClass.h"

#include <string_view>

namespace snapscribe {

// Writes the block of a selected object, chosen by its Kind after its read: ResetParameters, its parameters,
// RunProcess and an empty line. Unselected objects, kinds without an emitter (any value of 128 or more among them)
// and a wrapper whose class does not match its Kind write nothing. Parts read their texts from the host and add
// the global variables their part types declare to Variables.
void RecordObject(TSchObject& object, TStatementWriter& out, TStrList& variables);

// The PartType statement of a part. A part type "$Name = Default" (or "$Name") becomes the script variable xName,
// made a valid identifier, whose entry "xName=Default" is added to Variables; the statement then takes the value
// from the dialog (ClientBasic) or the variable (ClientPascal). Any other text is written as the trimmed part before
// its first "=" (blanks turned into "_"), or whole when it has none.
void RecordPartType(std::string_view partType, TStatementWriter& out, TStrList& variables);

// Adds to Variables what RecordObject adds for Part, without writing its block: the variable of its part type, when
// the part is selected and read as a part. The recorder gathers the dialog's variables with it before any code.
void DeclarePartVariable(const TSchPart& part, TStrList& variables);

} // namespace snapscribe
