/*
 * Implements the host exchange for each schematic wrapper: a Query override passes pointers to its
 * record fields, in the host call's argument order, through SchQuery, so one mode either reads the
 * record from the host or writes it back. Most overrides first run the common primitive query and
 * then their kind's own call. Polygons and polylines exchange the vertex count and vertices first,
 * then their own call, without the common query. The part wrapper sets up its text buffers, can be
 * reset for a new handle, and reads field texts through a temporary text wrapper.
 */
#include "capture/SchClass.h"

#include <algorithm>

namespace snapscribe {

namespace {

// The highest index of the part's array arguments, as the host expects them after the array's address.
constexpr int32_t ExtraTextsHigh = SchPartExtraTextCount - 1;
constexpr int32_t DescriptionHandlesHigh = SchPartDescriptionCount - 1;

} // namespace

// Kind is fixed by each subclass here; a later read of the common query may replace it with the
// host's id.
TSchObject::TSchObject(TSchHandle ObjectHandle, TSchKind ObjectKind) {
    Handle = ObjectHandle;
    Kind = ObjectKind;
}

// On a read the host fills Kind, X, Y, Color and Selection; on a write those same five values go
// to the host.
int32_t TSchObject::Query(uint8_t Mode) {
    return SchQuery<&TSchApiTable::SchAPI_QueryPrimitive>(Mode, Handle, &Kind, &X, &Y, &Color, &Selection);
}

void TSchObject::GetBoundingRectangle(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {
    X1 = Y1 = X2 = Y2 = -1;
    if (Handle != 0)
        SchAPI_GetObjectBoundingRectangle(Handle, &X1, &Y1, &X2, &Y2);
}

bool TSchObject::ImportFromUser() {
    const bool Changed = SchAPI_ImportFromUser(Handle);
    // Query is virtual, so the re-read also refreshes the subclass record, vertices included.
    if (Changed)
        Query(qmRead);
    return Changed;
}

void TSchObject::Redraw() {
    if (Handle != 0)
        SchAPI_RedrawObject(Handle);
}

int32_t TSchMultiVertexObject::Query(uint8_t Mode) {
    // More vertices than the record holds: keep the first ones rather than write past the array.
    if (Mode == qmRead) {
        // A negative host count clamps to 0 and reads no vertex; a count above SchMaxVertices is
        // cut to SchMaxVertices, so the loop never indexes past Vertices.
        VertexCount = std::clamp(SchAPI_QueryVertexCount(qmRead, Handle, VertexCount), 0, SchMaxVertices);
    } else {
        // Clamping before the write makes the count sent to the host match the vertices that are
        // sent.
        VertexCount = std::clamp(VertexCount, 0, SchMaxVertices);
        SchAPI_QueryVertexCount(qmWrite, Handle, VertexCount);
    }
    // Any mode other than qmRead is treated as a write for the vertex calls.
    const uint8_t VertexMode = Mode == qmRead ? qmRead : qmWrite;
    // The host numbers vertices from 1 and the array from 0, so host vertex 1 is Vertices[0].
    for (int32_t Index = 1; Index <= VertexCount; ++Index)
        SchAPI_QueryVertexAt(VertexMode, Handle, Index, &Vertices[Index - 1].X, &Vertices[Index - 1].Y);
    // The answer is 0 whatever the host calls return.
    return 0;
}

int32_t TArc::Query(uint8_t Mode) {
    // Both calls exchange X, Y, Color and Selection; on a read the kind's call runs second, so its
    // values are the ones kept.
    TSchObject::Query(Mode);
    // The angles are exchanged through their Bytes buffers rather than as numbers.
    return SchQuery<&TSchApiTable::SchAPI_QueryArc>(Mode, Handle, &X, &Y, &Radius, &LineWidth, StartAngle.Bytes,
                                                    EndAngle.Bytes, &Color, &Selection);
}

int32_t TBusEntry::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryBusEntry>(Mode, Handle, &X, &Y, &CornerX, &CornerY, &LineWidth, &Color,
                                                         &Selection);
}

int32_t TText::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return QueryText(Mode);
}

// Without the common query Kind is left alone, so a bare text wrapper keeps skText when
// ReadTextField reads a field.
int32_t TText::QueryText(uint8_t Mode) {
    return SchQuery<&TSchApiTable::SchAPI_QueryText>(Mode, Handle, &X, &Y, &Attribute1, &Attribute2, &Text, &Attribute3,
                                                     &Color, &Selection);
}

int32_t TEllipse::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryEllipse>(Mode, Handle, &X, &Y, &Radius, &SecondaryRadius, &LineWidth,
                                                        &Color, &AreaColor, &IsSolid, &Selection);
}

int32_t TEllipticalArc::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryEllipticalArc>(Mode, Handle, &X, &Y, &Radius, &SecondaryRadius,
                                                              &LineWidth, StartAngle.Bytes, EndAngle.Bytes, &Color,
                                                              &Selection);
}

int32_t TImage::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryImage>(Mode, Handle, &X, &Y, &CornerX, &CornerY, &LineWidth, &Color,
                                                      &Selection, &IsSolid, &KeepAspect, &FileName);
}

int32_t TJunction::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryJunction>(Mode, Handle, &X, &Y, &Size, &Attribute, &Color, &Selection);
}

int32_t TLayoutDirective::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryLayoutDirective>(Mode, Handle, &RoutingTrackWidth, &RoutingViaWidth,
                                                                &NetTopology, &RoutingPriority, &Layer, &X, &Y, &Color,
                                                                &Selection);
}

int32_t TLine::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryLine>(Mode, Handle, &X, &Y, &X2, &Y2, &LineWidth, &Attribute, &Color,
                                                     &Selection);
}

int32_t TNoERC::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryNoERC>(Mode, Handle, &X, &Y, &Color, &Selection);
}

// The list's order ties each buffer to a field: LibReference, FootPrint, ExtraText1, ExtraText2,
// then the ExtraTexts entries in index order.
TSchPart::TSchPart(TSchHandle Handle)
    : TSchObject(Handle, skPart), Texts{&LibReference,  &FootPrint,     &ExtraText1,    &ExtraText2,
                                        &ExtraTexts[0], &ExtraTexts[1], &ExtraTexts[2], &ExtraTexts[3],
                                        &ExtraTexts[4], &ExtraTexts[5], &ExtraTexts[6], &ExtraTexts[7]} {}

// Order matters: clearing the object record also clears Handle and Kind, so they are set
// afterwards, and clearing the part record drops the text pointers, so Texts.Empty points them at
// the buffers again.
void TSchPart::Renew(TSchHandle NewHandle) {
    static_cast<TSchObjectRecord&>(*this) = TSchObjectRecord{};
    Handle = NewHandle;
    Kind = skPart;
    static_cast<TSchPartRecord&>(*this) = TSchPartRecord{};
    Texts.Empty();
}

int32_t TSchPart::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    const int32_t Result = QueryPartRecord(Mode);
    // UniqueId goes to the host as an array, and this call's result is not returned.
    SchAPI_QuerySchPartUniqueId(Mode, Handle, UniqueId);
    return Result;
}

int32_t TSchPart::ReadForCapture(uint8_t HostId) {
    // Kind is set from HostId because only the part call runs, not the common query that would
    // fill it.
    Kind = HostId;
    return QueryPartRecord(qmRead);
}

int32_t TSchPart::QueryPartRecord(uint8_t Mode) {
    // Each array argument is followed by its highest index, so ExtraTexts goes with ExtraTextsHigh
    // and DescriptionHandles with DescriptionHandlesHigh.
    return SchQuery<&TSchApiTable::SchAPI_QuerySchPart>(
        Mode, Handle, &X, &Y, &CompDisplayMode, &IsMirrored, &Orientation, &Selection, &PartId, &ShowHiddenFields,
        &ShowHiddenPins, &LibReference, &FootPrint, &ExtraText1, &ExtraValue1, ExtraTexts, ExtraTextsHigh, &ExtraText2,
        &DesignatorHandle, &PartTypeHandle, &ExtraTextHandle, DescriptionHandles, DescriptionHandlesHigh, &ExtraByte1,
        &ExtraByte2, &ExtraValue2, &Color, &ExtraValue3);
}

// Field code 20, for example, falls in the description range and reads DescriptionHandles[2]; a
// code matching no branch leaves the wrapper's handle at 0.
std::string TSchPart::ReadTextField(int FieldCode) const {
    TText Field;
    if (FieldCode == DesignatorField)
        Field.Handle = DesignatorHandle;
    else if (FieldCode >= FirstDescriptionField && FieldCode <= LastDescriptionField)
        Field.Handle = DescriptionHandles[FieldCode - FirstDescriptionField];
    else if (FieldCode == ExtraTextField)
        Field.Handle = ExtraTextHandle;
    else if (FieldCode == PartTypeField)
        Field.Handle = PartTypeHandle;
    // The query's result is ignored; the string is copied out of the local wrapper's buffer before
    // that wrapper is destroyed.
    Field.QueryText(qmRead);
    return TextFromHost(Field.Text);
}

int32_t TPie::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryPie>(Mode, Handle, &X, &Y, &Radius, &LineWidth, StartAngle.Bytes,
                                                    EndAngle.Bytes, &Color, &AreaColor, &IsSolid, &Selection);
}

int32_t TPolygon::Query(uint8_t Mode) {
    // Here the vertex query stands in for the common query, so a read leaves Kind as skPolygon.
    TSchMultiVertexObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryPolygon>(Mode, Handle, &LineWidth, &Color, &AreaColor, &IsSolid,
                                                        &Selection);
}

int32_t TPolyline::Query(uint8_t Mode) {
    // As with polygons, Kind stays skPolyline, and only the vertices and this call's fields are
    // exchanged.
    TSchMultiVertexObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryPolyline>(Mode, Handle, &LineWidth, &LineStyle, &Color, &Selection);
}

int32_t TPort::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    // Name points at the wrapper's own buffer, so the host reads or fills that buffer.
    return SchQuery<&TSchApiTable::SchAPI_QueryPort>(Mode, Handle, &Style, &IOType, &Alignment, &Width, &X, &Y, &Color,
                                                     &AreaColor, &TextColor, &Selection, &Name);
}

int32_t TPowerObject::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryPowerObject>(Mode, Handle, &Style, &X, &Y, &Orientation, &Color,
                                                            &Selection, &Text);
}

int32_t TRectangle::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryRectangle>(Mode, Handle, &X, &Y, &CornerX, &CornerY, &LineWidth, &Color,
                                                          &AreaColor, &Selection, &IsSolid);
}

int32_t TRoundRectangle::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    return SchQuery<&TSchApiTable::SchAPI_QueryRoundRectangle>(Mode, Handle, &X, &Y, &CornerX, &CornerY, &CornerXRadius,
                                                               &CornerYRadius, &LineWidth, &Color, &AreaColor,
                                                               &Selection, &IsSolid);
}

int32_t TSymbol::Query(uint8_t Mode) {
    TSchObject::Query(Mode);
    // The arguments are matched by position, so the attributes go in the order Attribute2, X, Y,
    // Attribute3, Attribute4, Attribute1.
    return SchQuery<&TSchApiTable::SchAPI_QuerySymbol>(Mode, Handle, &Attribute2, &X, &Y, &Attribute3, &Attribute4,
                                                       &Attribute1, &Color, &Selection);
}

} // namespace snapscribe
