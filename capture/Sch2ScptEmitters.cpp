/*
 * Turns each selected schematic object into a block of script statements that places it again.
 * RecordObject picks a block by the object's Kind. Block then checks the wrapper's exact class,
 * resets the writer's parameters, runs the kind's emitter to add its parameters in a fixed order,
 * and closes with the placement process and EndBlock. Parts also read their description fields
 * from the host and route their part type through DeclarePartType. DeclarePartVariable shares that
 * function, so the pass that gathers variables and the pass that writes blocks add the same
 * entries to the one variable list.
 */
#include "capture/Sch2ScptEmitters.h"

#include "capture/Sch2ScptFormats.h"
#include "platform/AsciiText.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace snapscribe {

namespace {

// AddBooleanParameter takes the value before the name, unlike the other Add calls. Here the value
// is 0, so every block writes Selection as false, although only selected objects are recorded.
void AddSelection(TStatementWriter& out) {
    out.AddBooleanParameter(0, "Selection");
}

void AddLocation(TStatementWriter& out, const TSchObject& object) {
    out.AddLocationParameter("Location", object.X, object.Y);
}

// The vertices the wrapper holds, whatever count the host reported.
void AddVertices(TStatementWriter& out, const TSchMultiVertexObject& object) {
    // VertexCount comes from the host and is clamped to the wrapper's array: a negative count
    // gives an empty span, and a count above SchMaxVertices reads only the first SchMaxVertices
    // points.
    const auto count = std::clamp(object.VertexCount, 0, SchMaxVertices);
    out.AddVertexParameters(std::span<const TSchPoint>(object.Vertices, static_cast<std::size_t>(count)));
}

// Arcs are written from Location, Radius and two angles; the angles go through AddAngleValue
// rather than AddIntegerValue.
void EmitArc(TArc& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddIntegerValue("Radius", o.Radius);
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddAngleValue("StartAngle", o.StartAngle);
    out.AddAngleValue("EndAngle", o.EndAngle);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
}

// Beziers, buses and wires.
void EmitLineObject(TSchMultiVertexObject& o, TStatementWriter& out) {
    // Multi-vertex objects take no Location parameter: their geometry is only the vertex list,
    // added last, after the selection flag.
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
    AddVertices(out, o);
}

void EmitBusEntry(TBusEntry& o, TStatementWriter& out) {
    AddLocation(out, o);
    // A bus entry is given by two points, Location and Corner, each written as its own location
    // parameter.
    out.AddLocationParameter("Corner", o.CornerX, o.CornerY);
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
}

void EmitEllipse(TEllipse& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddIntegerValue("Radius", o.Radius);
    out.AddIntegerValue("SecondaryRadius", o.SecondaryRadius);
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddIntegerValue("Color", o.Color);
    out.AddIntegerValue("AreaColor", o.AreaColor);
    out.AddBooleanParameter(o.IsSolid, "IsSolid");
    AddSelection(out);
}

void EmitEllipticalArc(TEllipticalArc& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddIntegerValue("Radius", o.Radius);
    out.AddIntegerValue("SecondaryRadius", o.SecondaryRadius);
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddAngleValue("StartAngle", o.StartAngle);
    out.AddAngleValue("EndAngle", o.EndAngle);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
}

void EmitImage(TImage& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddLocationParameter("Corner", o.CornerX, o.CornerY);
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
    out.AddBooleanParameter(o.IsSolid, "IsSolid");
    out.AddBooleanParameter(o.KeepAspect, "KeepAspect");
    // The file name is the only text of this block and comes last, read from the wrapper's host
    // text buffer through TextViewFromHost.
    out.AddTextParameter("FileName", TextViewFromHost(o.FileName));
}

void EmitJunction(TJunction& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddByteValue("Size", o.Size);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
}

// Annotations and net labels.
template <typename Label> void EmitLabel(Label& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddByteValue("Orientation", o.Orientation);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
    out.AddTextParameter("S", TextViewFromHost(o.Text));
}

void EmitLayoutDirective(TLayoutDirective& o, TStatementWriter& out) {
    // The routing fields come before Location here; each kind keeps its own parameter order rather
    // than a common one.
    out.AddIntegerValue("RoutingTrackWidth", o.RoutingTrackWidth);
    out.AddIntegerValue("RoutingViaWidth", o.RoutingViaWidth);
    out.AddByteValue("NetTopology", o.NetTopology);
    out.AddByteValue("RoutingPriority", o.RoutingPriority);
    out.AddByteValue("Layer", o.Layer);
    AddLocation(out, o);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
}

// A line is placed like a polyline of its two points; its further byte, which the host's line query exchanges
// where the polyline query exchanges the line style, is written as the line style.
void EmitLine(TLine& o, TStatementWriter& out) {
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddByteValue("LineStyle", o.Attribute);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
    // The two ends form a two-element array, which AddVertexParameters takes as a span just as it
    // takes a polyline's clamped vertices; a line and a polyline both end in the PlaceLine
    // process.
    const TSchPoint ends[] = {{o.X, o.Y}, {o.X2, o.Y2}};
    out.AddVertexParameters(ends);
}

void EmitNoERC(TNoERC& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
}

void EmitPie(TPie& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddIntegerValue("Radius", o.Radius);
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddAngleValue("StartAngle", o.StartAngle);
    out.AddAngleValue("EndAngle", o.EndAngle);
    out.AddIntegerValue("Color", o.Color);
    out.AddIntegerValue("AreaColor", o.AreaColor);
    out.AddBooleanParameter(o.IsSolid, "IsSolid");
    AddSelection(out);
}

// A polygon adds fill fields to the line-object pattern and, like that pattern, ends with its
// vertices.
void EmitPolygon(TPolygon& o, TStatementWriter& out) {
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddIntegerValue("Color", o.Color);
    out.AddIntegerValue("AreaColor", o.AreaColor);
    out.AddBooleanParameter(o.IsSolid, "IsSolid");
    AddSelection(out);
    AddVertices(out, o);
}

void EmitPolyline(TPolyline& o, TStatementWriter& out) {
    out.AddByteValue("LineWidth", o.LineWidth);
    // Unlike EmitLineObject, a polyline carries a LineStyle byte read from its own field.
    out.AddByteValue("LineStyle", o.LineStyle);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
    AddVertices(out, o);
}

void EmitPort(TPort& o, TStatementWriter& out) {
    out.AddByteValue("Style", o.Style);
    out.AddByteValue("IOType", o.IOType);
    out.AddByteValue("Alignment", o.Alignment);
    out.AddIntegerValue("Width", o.Width);
    AddLocation(out, o);
    out.AddIntegerValue("Color", o.Color);
    out.AddIntegerValue("AreaColor", o.AreaColor);
    out.AddIntegerValue("TextColor", o.TextColor);
    AddSelection(out);
    out.AddTextParameter("Name", TextViewFromHost(o.Name));
}

void EmitPowerObject(TPowerObject& o, TStatementWriter& out) {
    out.AddByteValue("Style", o.Style);
    AddLocation(out, o);
    out.AddByteValue("Orientation", o.Orientation);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
    // Power objects use the label emitters' parameter name S for their text but add Style before
    // Location.
    out.AddTextParameter("S", TextViewFromHost(o.Text));
}

void EmitRectangle(TRectangle& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddLocationParameter("Corner", o.CornerX, o.CornerY);
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddIntegerValue("Color", o.Color);
    out.AddIntegerValue("AreaColor", o.AreaColor);
    AddSelection(out);
    out.AddBooleanParameter(o.IsSolid, "IsSolid");
}

void EmitRoundRectangle(TRoundRectangle& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddLocationParameter("Corner", o.CornerX, o.CornerY);
    out.AddIntegerValue("CornerXRadius", o.CornerXRadius);
    out.AddIntegerValue("CornerYRadius", o.CornerYRadius);
    out.AddByteValue("LineWidth", o.LineWidth);
    out.AddIntegerValue("Color", o.Color);
    out.AddIntegerValue("AreaColor", o.AreaColor);
    AddSelection(out);
    out.AddBooleanParameter(o.IsSolid, "IsSolid");
}

// Simulation probes, stimuli and vectors.
template <typename Marker> void EmitMarker(Marker& o, TStatementWriter& out) {
    AddLocation(out, o);
    out.AddIntegerValue("Color", o.Color);
    AddSelection(out);
    out.AddTextParameter("S", TextViewFromHost(o.Text));
}

// What the script writes for a part type: the variable's name or the text (see RecordPartType).
struct TPartType {
    // The trimmed name part of the part type, or, after a '$', the identifier of the declared
    // variable.
    std::string Text;
    // True only when the part type's name started with '$' and so declared a variable.
    bool IsVariable = false;
};

// Turns a part type into what the script writes for it, adding the entry of the variable it declares, if any, to
// Variables. Both the block of a part and the gathering of the variables go through here.
TPartType DeclarePartType(std::string_view partType, TStrList& variables) {
    // Worked example: "  $Res Value = 10k " trims to "$Res Value = 10k"; the name part becomes
    // "$Res_Value" and the value "10k".
    const std::string_view text = platform::TrimBlanks(partType);
    const std::size_t equals = text.find('=');
    // With no '=', the whole trimmed text is the name and keeps its blanks. Blanks become '_' here
    // only when an '=' splits the text, though ScriptIdentifier replaces them later for a variable
    // anyway.
    std::string name(equals == std::string_view::npos ? text : platform::TrimBlanks(text.substr(0, equals)));
    std::string value;
    if (equals != std::string_view::npos) {
        std::replace(name.begin(), name.end(), ' ', '_');
        value = platform::TrimBlanks(text.substr(equals + 1));
    }
    // An empty name (a blank text, or one starting with '=') or a name without a leading '$' is
    // plain text: "RES = 10k" gives "RES" and declares nothing.
    if (name.empty() || name.front() != '$')
        return {std::move(name), false};
    // Replacing '$' with 'x' gives the name the leading letter ScriptIdentifier expects:
    // "$Res_Value" becomes "xRes_Value", and a lone "$" becomes "x", which ScriptIdentifier turns
    // into "x_" with the entry "x_=".
    name.front() = 'x';
    name = ScriptIdentifier(name);
    // The entry is the name, '=' and the value, which is empty when the text had no '='; both
    // passes call this, so they add the same entry for the same part type.
    variables.AddUniqueName(name + '=' + value);
    return {std::move(name), true};
}

// "PartDescription1" to "PartDescription16".
const std::array<std::string, SchPartDescriptionCount> DescriptionNames = [] {
    // Built once before use: index 0 holds "PartDescription1", and index SchPartDescriptionCount -
    // 1 holds the last name.
    std::array<std::string, SchPartDescriptionCount> names;
    for (int i = 0; i < SchPartDescriptionCount; ++i)
        names[i] = "PartDescription" + std::to_string(i + 1);
    return names;
}();

void EmitPart(TSchPart& o, TStatementWriter& out, TStrList& variables) {
    AddLocation(out, o);
    out.AddByteValue("CompDisplayMode", o.CompDisplayMode);
    out.AddBooleanParameter(o.IsMirrored, "IsMirrored");
    out.AddByteValue("Orientation", o.Orientation);
    AddSelection(out);
    out.AddIntegerValue("PartId", o.PartId);
    out.AddBooleanParameter(o.ShowHiddenFields, "ShowHiddenFields");
    out.AddBooleanParameter(o.ShowHiddenPins, "ShowHiddenPins");
    out.AddTextParameter("LibReference", TextViewFromHost(o.LibReference));
    out.AddTextParameter("FootPrint", TextViewFromHost(o.FootPrint));
    // Designator and part type are read through the part's ReadTextField rather than from a host
    // text buffer.
    out.AddTextParameter("Designator", o.ReadTextField(TSchPart::DesignatorField));
    // Besides writing the PartType parameter, this may add a global variable entry to Variables.
    RecordPartType(o.ReadTextField(TSchPart::PartTypeField), out, variables);
    // One text wrapper reads the descriptions. Its text is emptied before each read, so that a field without a text
    // object, which the host does not answer, does not repeat the field before it.
    TText field;
    for (int i = 0; i < SchPartDescriptionCount; ++i) {
        // The one wrapper is pointed at each description's handle in turn.
        field.Handle = o.DescriptionHandles[i];
        field.Text[0] = '\0';
        field.QueryText(qmRead);
        const std::string_view description = TextViewFromHost(field.Text);
        const std::string_view trimmed = platform::TrimBlanks(description);
        // Blank descriptions and a lone "*" (after trimming) are skipped; any other description is
        // written untrimmed, so " 10k " keeps its blanks.
        if (trimmed.empty() || trimmed == "*")
            continue;
        out.AddTextParameter(DescriptionNames[i], description);
    }
}

// Runs Emit on Object as a Wrapper, framed by ResetParameters and RunProcess("Sch:<Process>"); nothing when the
// wrapper is of another class. Wrappers are final classes, so their exact type tells (at a fraction of a cast's cost,
// once per object).
template <typename Wrapper, typename Emit>
void Block(TSchObject& object, TStatementWriter& out, std::string_view process, Emit emit) {
    // The static_assert keeps the typeid test equal to an is-a test, because no class can derive
    // from Wrapper and escape the exact match.
    static_assert(std::is_final_v<Wrapper>);
    // A mismatch writes nothing at all, not even ResetParameters, so no partial block appears.
    if (typeid(object) != typeid(Wrapper))
        return;
    // The order is fixed: parameters are reset, the emitter adds its own, RunProcess consumes
    // them, and EndBlock closes the block.
    out.ResetParameters();
    emit(static_cast<Wrapper&>(object));
    out.RunProcess(process);
    out.EndBlock();
}

} // namespace

void RecordObject(TSchObject& object, TStatementWriter& out, TStrList& variables) {
    // Unselected objects write nothing and, for parts, declare no variable.
    if (object.Selection == 0)
        return;
    // Adapts a two-argument emitter into the one-argument callable Block expects: emit(EmitArc)
    // yields a lambda that, given a TArc, calls EmitArc with it and out.
    const auto emit = [&out](auto emitter) { return [&out, emitter](auto& wrapper) { emitter(wrapper, out); }; };
    switch (object.Kind) {
    case skArc:
        return Block<TArc>(object, out, "PlaceArc", emit(EmitArc));
    case skBezier:
        return Block<TBezier>(object, out, "PlaceBezier", emit(EmitLineObject));
    case skBus:
        return Block<TBus>(object, out, "PlaceBus", emit(EmitLineObject));
    case skBusEntry:
        return Block<TBusEntry>(object, out, "PlaceBusEntry", emit(EmitBusEntry));
    case skEllipse:
        return Block<TEllipse>(object, out, "PlaceEllipse", emit(EmitEllipse));
    case skEllipticalArc:
        return Block<TEllipticalArc>(object, out, "PlaceEllipticalArc", emit(EmitEllipticalArc));
    case skImage:
        return Block<TImage>(object, out, "PlaceGraphicImage", emit(EmitImage));
    case skJunction:
        return Block<TJunction>(object, out, "PlaceJunction", emit(EmitJunction));
    case skAnnotation:
        return Block<TAnnotation>(object, out, "PlaceAnnotation", emit(EmitLabel<TAnnotation>));
    case skLayoutDirective:
        return Block<TLayoutDirective>(object, out, "PlacePCBLayoutDirective", emit(EmitLayoutDirective));
    case skLine:
        return Block<TLine>(object, out, "PlaceLine", emit(EmitLine));
    case skNetLabel:
        return Block<TNetLabel>(object, out, "PlaceNetLabel", emit(EmitLabel<TNetLabel>));
    case skNoERC:
        return Block<TNoERC>(object, out, "PlaceNoERC", emit(EmitNoERC));
    case skPart:
        // Parts also need Variables, so they get their own lambda instead of the emit adapter.
        return Block<TSchPart>(object, out, "PlacePart",
                               [&out, &variables](TSchPart& part) { EmitPart(part, out, variables); });
    case skPie:
        return Block<TPie>(object, out, "PlacePieChart", emit(EmitPie));
    case skPolygon:
        return Block<TPolygon>(object, out, "PlacePolygon", emit(EmitPolygon));
    case skPolyline:
        // Polylines share the PlaceLine process with TLine; only their parameters differ.
        return Block<TPolyline>(object, out, "PlaceLine", emit(EmitPolyline));
    case skPort:
        return Block<TPort>(object, out, "PlacePort", emit(EmitPort));
    case skPowerObject:
        return Block<TPowerObject>(object, out, "PlacePowerPort", emit(EmitPowerObject));
    case skRectangle:
        return Block<TRectangle>(object, out, "PlaceRectangle", emit(EmitRectangle));
    case skRoundRectangle:
        return Block<TRoundRectangle>(object, out, "PlaceRoundRectangle", emit(EmitRoundRectangle));
    case skSimProbe:
        return Block<TSimProbe>(object, out, "PlaceProbe", emit(EmitMarker<TSimProbe>));
    case skSimStimulus:
        return Block<TSimStimulus>(object, out, "PlaceStimulus", emit(EmitMarker<TSimStimulus>));
    case skSimVector:
        return Block<TSimVector>(object, out, "PlaceTestVectorIndex", emit(EmitMarker<TSimVector>));
    case skWire:
        return Block<TWire>(object, out, "PlaceWire", emit(EmitLineObject));
    // Kinds without an emitter fall here and write nothing.
    default:
        return;
    }
}

void RecordPartType(std::string_view partType, TStatementWriter& out, TStrList& variables) {
    const TPartType type = DeclarePartType(partType, variables);
    // A plain part type goes out as text: "RES = 10k" writes PartType with the text RES.
    if (!type.IsVariable) {
        out.AddTextParameter("PartType", type.Text);
        return;
    }
    // ClientBasic reads the value from the dialog's field, ClientPascal's dialog fills the variable itself.
    std::string source(out.IsPascal() ? "" : "Dlg.");
    source += type.Text;
    out.AddStringParameter("PartType", source);
}

void DeclarePartVariable(const TSchPart& part, TStrList& variables) {
    // Mirrors RecordObject's Selection and Kind checks, so gathering sees the parts that writing
    // records, but this calls DeclarePartType directly and writes no statement.
    if (part.Selection != 0 && part.Kind == skPart)
        DeclarePartType(part.ReadTextField(TSchPart::PartTypeField), variables);
}

} // namespace snapscribe
