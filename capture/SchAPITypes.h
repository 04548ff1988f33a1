// The capture side of the schematic server's binary interface: the value types the host exchanges, the records of
// every primitive kind as the wrappers hold them, and the exact type of each host function Snapscribe calls.
// The simulated schematic server includes this header to prove that its exports match these types.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Abi.h"

namespace snapscribe {

// The host's opaque handle of a document, object or iterator; 0 means none.
using TSchHandle = uint32_t;

// A wrapper's text buffer: the host receives the address of this pointer and copies at most 255 characters and a
// terminating zero into the 256 characters it points to.
using PSchText = char*;
// The buffer's full size. SchTextMaxLength keeps one character back for the terminating zero,
// which leaves at most 255 characters of text.
inline constexpr int SchTextBufferSize = 256;
inline constexpr int SchTextMaxLength = SchTextBufferSize - 1;

// A text the host left in a buffer: up to its first zero, never more than MaxLength characters, so that a buffer the
// host did not terminate is not overrun.
inline std::string_view TextViewFromHost(const char* Buffer, size_t MaxLength = SchTextMaxLength) {
    // std::find stops at the first zero or at Buffer + MaxLength, whichever comes first. "AB"
    // followed by a zero gives a view of length 2, and a buffer with no zero in its first 255
    // characters gives all 255.
    return std::string_view(Buffer, static_cast<size_t>(std::find(Buffer, Buffer + MaxLength, '\0') - Buffer));
}
// An owning copy of the same text, so later writes into the buffer do not change it.
inline std::string TextFromHost(const char* Buffer, size_t MaxLength = SchTextMaxLength) {
    return std::string(TextViewFromHost(Buffer, MaxLength));
}

// The unique id passes through a buffer of its own size.
inline constexpr int SchUniqueIdBufferSize = 1024;

// Multi-vertex objects hold at most this many vertices.
inline constexpr int SchMaxVertices = 50;

// The part's description fields 1 to 16 and its eight passed-through text buffers.
inline constexpr int SchPartDescriptionCount = 16;
// SchPartExtraTextCount sizes TSchPartRecord::ExtraTexts and SchPartDescriptionCount sizes
// DescriptionHandles; the part query takes each of those arrays with an extra int32 argument
// beside it.
inline constexpr int SchPartExtraTextCount = 8;

// Query modes: 1 reads the record from the host, 0 writes it back, 2 writes like 0 (string conversions only).
enum TSchQueryMode : uint8_t { qmWrite = 0, qmRead = 1, qmWriteText = 2 };

// The host's one-byte kind codes of the primitives Snapscribe wraps. skNone is the kind of the base wrapper and the
// answer for an object whose id cannot be asked; no wrapper has it.
enum TSchKind : uint8_t {
    // Every code is below 128, so WrapperKind's mask of the low 7 bits leaves each one unchanged
    // and drops only the top bit of a host id.
    skArc = 1,
    skBezier = 2,
    skBus = 3,
    skBusEntry = 4,
    // skText has a code but no case in TWalkWrappers::Renew, so an object of this kind gets no
    // wrapper and is not read for a capture.
    skText = 5,
    skEllipse = 6,
    skEllipticalArc = 7,
    skErrorMarker = 8,
    skImage = 9,
    skJunction = 10,
    skAnnotation = 11,
    skLayoutDirective = 12,
    skLine = 13,
    skNetLabel = 14,
    skNoERC = 15,
    skPart = 16,
    // The codes are not contiguous: 17 to 35, 37, 42, 45, 46, 51 to 53, 55 and 56 name no kind
    // here, and an id that masks to one of them also gets no wrapper.
    skPie = 36,
    skPolygon = 38,
    skPolyline = 39,
    skPort = 40,
    skPowerObject = 41,
    skRectangle = 43,
    skRoundRectangle = 44,
    skSimProbe = 47,
    skSimStimulus = 48,
    skSimVector = 49,
    skSymbol = 50,
    skWire = 54,
    skNone = 57,
};

// The host's 48-bit real, least significant byte first: byte 0 is the exponent biased by 129 (0 means the value 0),
// bytes 1 to 5 a 39-bit fraction with the sign in the top bit of byte 5.
struct TReal48 {
    // All six bytes start at zero, and a zero exponent byte means 0, so a default TReal48 reads
    // back as 0.0.
    uint8_t Bytes[6] = {};

    double ToDouble() const;
    // Rounds to the nearest representable value; magnitudes below the smallest become 0. Answers nothing for NaN,
    // infinities and magnitudes above the largest, which the format cannot hold.
    static std::optional<TReal48> FromDouble(double Value);

    // Compares the six bytes, not the values. Every pattern with byte 0 equal to 0 reads as 0.0,
    // yet two such patterns compare unequal unless their other bytes also match.
    friend bool operator==(const TReal48&, const TReal48&) = default;
};

// Header-only, so that a host that includes this header converts the same way without linking the plug-in.
namespace real48 {
// Byte 0 holds the binary exponent plus 129: a value in [1, 2) has byte 129, and one in [2, 4) has
// byte 130.
inline constexpr int ExponentBias = 129;
// These are the fraction bits below the implicit leading 1; with that 1 the significand has 40
// bits.
inline constexpr int FractionBits = 39;
// The top bit of byte 5 holds the sign. Because the fraction's bit 39 is implicit, that place is
// free for it.
inline constexpr uint8_t SignBit = 0x80;
} // namespace real48

// Puts the implicit 1 back as bit 39 and scales the 40-bit integer by 2^(byte 0 − 129 − 39). The
// bytes 130, 0, 0, 0, 0, 0x20 give a fraction of 2^37, and (2^39 + 2^37) × 2^−38 = 2.5. With byte
// 5 at 0xA0 instead, the sign bit is set and the result is −2.5.
inline double TReal48::ToDouble() const {
    using namespace real48;
    // Byte 0 alone decides zero: the fraction and sign bytes are ignored then, so no negative zero
    // comes out.
    if (Bytes[0] == 0)
        return 0.0;
    // The sign bit is masked off first. The loop then shifts in bytes 4 down to 1, so byte 5 ends
    // up as the most significant part of the 39-bit fraction.
    uint64_t Fraction = Bytes[5] & ~SignBit;
    for (int I = 4; I >= 1; --I)
        Fraction = (Fraction << 8) | Bytes[I];
    // 40 significant bits: exact in a double.
    const double Magnitude = std::ldexp(static_cast<double>((uint64_t{1} << FractionBits) | Fraction),
                                        Bytes[0] - ExponentBias - FractionBits);
    return (Bytes[5] & SignBit) ? -Magnitude : Magnitude;
}

inline std::optional<TReal48> TReal48::FromDouble(double Value) {
    using namespace real48;
    // NaN and the infinities have no exponent byte that could hold them, so they are refused
    // before frexp sees them.
    if (!std::isfinite(Value))
        return std::nullopt;
    TReal48 Result;
    // −0.0 compares equal to 0.0 and also returns the all-zero real, so the sign of a zero is not
    // kept.
    if (Value == 0.0)
        return Result;
    int Exponent = 0;
    const double Half = std::frexp(std::fabs(Value), &Exponent); // |Value| = Half * 2^Exponent, Half in [0.5, 1)
    // The significand 1.f scaled to 40 bits, rounded to nearest (ties to even).
    uint64_t Significand = static_cast<uint64_t>(std::nearbyint(std::ldexp(Half, FractionBits + 1)));
    // frexp's Half in [0.5, 1) equals the significand 1.f times 2^−1, hence Exponent − 1. For 2.5,
    // Half is 0.625 and Exponent is 2, which give byte 130.
    int Biased = Exponent - 1 + ExponentBias;
    // Rounding can carry into bit 40. For 1 − 2^−45, Half × 2^40 is 2^40 − 2^−5, which rounds to
    // 2^40; halving it and raising the exponent gives byte 129 and the exact value 1.0.
    if (Significand == (uint64_t{1} << (FractionBits + 1))) {
        Significand >>= 1;
        ++Biased;
    }
    // Byte 0 cannot go past 255, so a magnitude of 2^127 or more, or one that rounds up to it, is
    // refused.
    if (Biased > 255)
        return std::nullopt;
    // There are no denormals. A magnitude below 2^−128 leaves Biased at 0 or less and returns the
    // zero already in Result.
    if (Biased < 1)
        return Result;
    Result.Bytes[0] = static_cast<uint8_t>(Biased);
    for (int I = 1; I <= 5; ++I)
        Result.Bytes[I] = static_cast<uint8_t>(Significand >> (8 * (I - 1)));
    Result.Bytes[5] &= ~SignBit; // drops the implicit leading 1
    if (Value < 0)
        Result.Bytes[5] |= SignBit;
    return Result;
}

// The asserts at the end fix this at 8 bytes with Y at offset 4, the layout of the vertex array in
// TSchMultiVertexRecord.
struct TSchPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

// Records: the fields of each wrapper in declared order, as the host reads and writes them. A wrapper class holds the
// common record and the record of its kind; see capture/SchClass.h.

struct TSchObjectRecord {
    // 0 until set, and the handle comment above takes 0 as no object.
    TSchHandle Handle = 0;
    uint8_t Kind = 0;
    uint8_t Selection = 0;
    // X sits at offset 8: Handle fills bytes 0 to 3, Kind and Selection take 4 and 5, and two
    // padding bytes align the int32.
    int32_t X = 0;
    int32_t Y = 0;
    // Color sits at 16, after Y at 12, which makes the record 20 bytes.
    int32_t Color = 0;
};

struct TSchMultiVertexRecord {
    uint8_t LineWidth = 0;
    // VertexCount sits at offset 4, after LineWidth and three padding bytes.
    int32_t VertexCount = 0;
    // Room for SchMaxVertices points, 50 × 8 = 400 bytes, which brings the record to 408.
    TSchPoint Vertices[SchMaxVertices] = {};
};

struct TArcRecord {
    uint8_t LineWidth = 0;
    // Radius sits at 4, after LineWidth's padding. The two 6-byte reals follow at 8 and 14 with no
    // gap, since TReal48 aligns to 1.
    int32_t Radius = 0;
    TReal48 StartAngle;
    TReal48 EndAngle;
};

struct TBusEntryRecord {
    uint8_t LineWidth = 0;
    int32_t CornerX = 0;
    int32_t CornerY = 0;
};

struct TTextRecord {
    uint8_t Attribute1 = 0;
    int32_t Attribute2 = 0;
    // A pointer, so its offset and the offset of Attribute3 after it depend on the build:
    // Attribute3 is at 12 with 4-byte pointers and at 16 with 8-byte ones.
    PSchText Text = nullptr;
    uint8_t Attribute3 = 0;
};

struct TEllipseRecord {
    uint8_t LineWidth = 0;
    int32_t Radius = 0;
    // The second radius sits at 8, and AreaColor at 12 and IsSolid at 16 follow, as the asserts
    // check.
    int32_t SecondaryRadius = 0;
    int32_t AreaColor = 0;
    uint8_t IsSolid = 0;
};

struct TEllipticalArcRecord {
    uint8_t LineWidth = 0;
    int32_t Radius = 0;
    int32_t SecondaryRadius = 0;
    // StartAngle sits at 12, right after SecondaryRadius, and EndAngle at 18.
    TReal48 StartAngle;
    TReal48 EndAngle;
};

// Error markers and the three simulation objects carry one text each.
struct TMarkerRecord {
    // The other values the marker query fills, namely position, color and selection, belong to the
    // common record.
    PSchText Text = nullptr;
};

struct TImageRecord {
    uint8_t LineWidth = 0;
    int32_t CornerX = 0;
    // CornerX sits at 4 and CornerY at 8; the two flag bytes then take 12 and 13.
    int32_t CornerY = 0;
    uint8_t IsSolid = 0;
    uint8_t KeepAspect = 0;
    // FileName is at 16 for 4-byte and 8-byte pointers alike, because offset 14 rounds up to 16
    // under either alignment.
    PSchText FileName = nullptr;
};

struct TJunctionRecord {
    // Two bytes with no padding, so the whole record is 2 bytes.
    uint8_t Size = 0;
    uint8_t Attribute = 0;
};

// Annotations (free labels) and net labels.
struct TLabelRecord {
    uint8_t Orientation = 0;
    // Orientation sits at 0, three padding bytes come before Attribute at 4, and Text follows at
    // 8.
    int32_t Attribute = 0;
    PSchText Text = nullptr;
};

struct TLayoutDirectiveRecord {
    int32_t RoutingTrackWidth = 0;
    // Two int32 fields at 0 and 4, then the three bytes at 8, 9 and 10.
    int32_t RoutingViaWidth = 0;
    uint8_t NetTopology = 0;
    uint8_t RoutingPriority = 0;
    uint8_t Layer = 0;
};

struct TLineRecord {
    uint8_t LineWidth = 0;
    // The second end point sits at 4 and 8, and the byte Attribute follows at 12.
    int32_t X2 = 0;
    int32_t Y2 = 0;
    uint8_t Attribute = 0;
};

struct TPieRecord {
    uint8_t LineWidth = 0;
    int32_t Radius = 0;
    TReal48 StartAngle;
    TReal48 EndAngle;
    // AreaColor lands at 20 with no padding, because the reals end at 8 + 6 + 6 = 20, already a
    // multiple of 4.
    int32_t AreaColor = 0;
    uint8_t IsSolid = 0;
};

struct TPolygonRecord {
    int32_t AreaColor = 0;
    uint8_t IsSolid = 0;
};

struct TPolylineRecord {
    uint8_t LineStyle = 0;
};

struct TPortRecord {
    uint8_t Style = 0;
    // Style, IOType and Alignment take bytes 0 to 2, and one padding byte puts Width at 4.
    uint8_t IOType = 0;
    uint8_t Alignment = 0;
    int32_t Width = 0;
    int32_t AreaColor = 0;
    // TextColor sits at 12, after AreaColor at 8, and Name at 16 for either pointer size.
    int32_t TextColor = 0;
    PSchText Name = nullptr;
};

struct TPowerObjectRecord {
    uint8_t Style = 0;
    uint8_t Orientation = 0;
    // Text's offset equals the pointer's size, because the two bytes before it are padded to 4 or
    // 8.
    PSchText Text = nullptr;
};

struct TRectangleRecord {
    uint8_t LineWidth = 0;
    int32_t CornerX = 0;
    // CornerX at 4, CornerY at 8, AreaColor at 12 and IsSolid at 16, the same layout as
    // TEllipseRecord.
    int32_t CornerY = 0;
    int32_t AreaColor = 0;
    uint8_t IsSolid = 0;
};

struct TRoundRectangleRecord {
    uint8_t LineWidth = 0;
    int32_t CornerX = 0;
    int32_t CornerY = 0;
    int32_t CornerXRadius = 0;
    // The two corner radii at 12 and 16 push AreaColor to 20 and IsSolid to 24.
    int32_t CornerYRadius = 0;
    int32_t AreaColor = 0;
    uint8_t IsSolid = 0;
};

struct TSymbolRecord {
    uint8_t Attribute1 = 0;
    // Two bytes at 0 and 1, two padding bytes, then the int32 fields at 4 and 8.
    uint8_t Attribute2 = 0;
    int32_t Attribute3 = 0;
    int32_t Attribute4 = 0;
};

struct TSchPartRecord {
    // Unlike the PSchText fields, the unique id is a std::string that owns its characters; the
    // unique-id query takes a char buffer and its size instead.
    std::string UniqueId = "$$$"; // at most 255 characters
    uint8_t CompDisplayMode = 0;
    uint8_t IsMirrored = 0;
    uint8_t Orientation = 0;
    int32_t PartId = 0;
    uint8_t ShowHiddenFields = 0;
    uint8_t ShowHiddenPins = 0;
    PSchText LibReference = nullptr;
    PSchText FootPrint = nullptr;
    TSchHandle DesignatorHandle = 0;
    TSchHandle PartTypeHandle = 0;
    PSchText ExtraText1 = nullptr;
    int32_t ExtraValue1 = 0;
    TSchHandle DescriptionHandles[SchPartDescriptionCount] = {};
    // Eight text buffer pointers, which the part query receives as one PSchText array.
    PSchText ExtraTexts[SchPartExtraTextCount] = {};
    PSchText ExtraText2 = nullptr;
    TSchHandle ExtraTextHandle = 0;
    uint8_t ExtraByte1 = 0;
    uint8_t ExtraByte2 = 0;
    int32_t ExtraValue2 = 0;
    int32_t ExtraValue3 = 0;
};

// The host functions Snapscribe calls, with the host's argument order and widths. Every call uses the Windows
// standard calling convention; a byte argument occupies a full 32-bit slot.

using TSchAPI_GetCurrentDocumentHandle = TSchHandle(TESSELLON_STDCALL*)();
using TSchAPI_CreateIterator = TSchHandle(TESSELLON_STDCALL*)(TSchHandle Document, uint8_t Filter);
using TSchAPI_GetFirstObject = TSchHandle(TESSELLON_STDCALL*)(TSchHandle Iterator);
using TSchAPI_GetNextObject = TSchHandle(TESSELLON_STDCALL*)(TSchHandle Iterator);
using TSchAPI_DestroyIterator = int32_t(TESSELLON_STDCALL*)(TSchHandle Iterator);
using TSchAPI_GetObjectIdFromObjectHandle = uint8_t(TESSELLON_STDCALL*)(TSchHandle Object);
using TSchAPI_RedrawObject = void(TESSELLON_STDCALL*)(TSchHandle Object);
using TSchAPI_ImportFromUser = uint8_t(TESSELLON_STDCALL*)(TSchHandle Object);
using TSchAPI_GetObjectBoundingRectangle = void(TESSELLON_STDCALL*)(TSchHandle Object, int32_t* X1, int32_t* Y1,
                                                                    int32_t* X2, int32_t* Y2);

using TSchAPI_QueryVertexCount = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t Count);
using TSchAPI_QueryVertexAt = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t Index, int32_t* X,
                                                          int32_t* Y);
using TSchAPI_QuerySchPartUniqueId = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Part, char** Buffer,
                                                                 int32_t BufferSize);

using TSchAPI_QueryPrimitive = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, uint8_t* Kind, int32_t* X,
                                                           int32_t* Y, int32_t* Color, uint8_t* Selection);
using TSchAPI_QueryArc = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                     int32_t* Radius, uint8_t* LineWidth, uint8_t* StartAngle,
                                                     uint8_t* EndAngle, int32_t* Color, uint8_t* Selection);
// Beziers, buses and wires.
using TSchAPI_QueryLineObject = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, uint8_t* LineWidth,
                                                            int32_t* Color, uint8_t* Selection);
using TSchAPI_QueryBezier = TSchAPI_QueryLineObject;
using TSchAPI_QueryBus = TSchAPI_QueryLineObject;
using TSchAPI_QueryWire = TSchAPI_QueryLineObject;
using TSchAPI_QueryBusEntry = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                          int32_t* CornerX, int32_t* CornerY, uint8_t* LineWidth,
                                                          int32_t* Color, uint8_t* Selection);
using TSchAPI_QueryText = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                      uint8_t* Attribute1, int32_t* Attribute2, PSchText* Text,
                                                      uint8_t* Attribute3, int32_t* Color, uint8_t* Selection);
using TSchAPI_QueryEllipse = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                         int32_t* Radius, int32_t* SecondaryRadius, uint8_t* LineWidth,
                                                         int32_t* Color, int32_t* AreaColor, uint8_t* IsSolid,
                                                         uint8_t* Selection);
using TSchAPI_QueryEllipticalArc = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                               int32_t* Radius, int32_t* SecondaryRadius,
                                                               uint8_t* LineWidth, uint8_t* StartAngle,
                                                               uint8_t* EndAngle, int32_t* Color, uint8_t* Selection);
// Error markers, simulation probes, stimuli and vectors.
using TSchAPI_QueryMarker = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                        int32_t* Color, uint8_t* Selection, PSchText* Text);
using TSchAPI_QueryErrorMarker = TSchAPI_QueryMarker;
using TSchAPI_QuerySimProbe = TSchAPI_QueryMarker;
using TSchAPI_QuerySimStimulus = TSchAPI_QueryMarker;
using TSchAPI_QuerySimVector = TSchAPI_QueryMarker;
using TSchAPI_QueryImage = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                       int32_t* CornerX, int32_t* CornerY, uint8_t* LineWidth,
                                                       int32_t* Color, uint8_t* Selection, uint8_t* IsSolid,
                                                       uint8_t* KeepAspect, PSchText* FileName);
using TSchAPI_QueryJunction = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                          uint8_t* Size, uint8_t* Attribute, int32_t* Color,
                                                          uint8_t* Selection);
// Annotations (SchAPI_QueryLabel) and net labels.
using TSchAPI_QueryLabelObject = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                             uint8_t* Orientation, int32_t* Color, int32_t* Attribute,
                                                             uint8_t* Selection, PSchText* Text);
using TSchAPI_QueryLabel = TSchAPI_QueryLabelObject;
using TSchAPI_QueryNetLabel = TSchAPI_QueryLabelObject;
using TSchAPI_QueryLayoutDirective = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object,
                                                                 int32_t* RoutingTrackWidth, int32_t* RoutingViaWidth,
                                                                 uint8_t* NetTopology, uint8_t* RoutingPriority,
                                                                 uint8_t* Layer, int32_t* X, int32_t* Y, int32_t* Color,
                                                                 uint8_t* Selection);
using TSchAPI_QueryLine = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                      int32_t* X2, int32_t* Y2, uint8_t* LineWidth, uint8_t* Attribute,
                                                      int32_t* Color, uint8_t* Selection);
using TSchAPI_QueryNoERC = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                       int32_t* Color, uint8_t* Selection);
using TSchAPI_QuerySchPart = int32_t(TESSELLON_STDCALL*)(
    uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y, uint8_t* CompDisplayMode, uint8_t* IsMirrored,
    uint8_t* Orientation, uint8_t* Selection, int32_t* PartId, uint8_t* ShowHiddenFields, uint8_t* ShowHiddenPins,
    PSchText* LibReference, PSchText* FootPrint, PSchText* ExtraText1, int32_t* ExtraValue1, PSchText* ExtraTexts,
    int32_t ExtraTextsHigh, PSchText* ExtraText2, TSchHandle* DesignatorHandle, TSchHandle* PartTypeHandle,
    TSchHandle* ExtraTextHandle, TSchHandle* DescriptionHandles, int32_t DescriptionHandlesHigh, uint8_t* ExtraByte1,
    uint8_t* ExtraByte2, int32_t* ExtraValue2, int32_t* Color, int32_t* ExtraValue3);
using TSchAPI_QueryPie = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                     int32_t* Radius, uint8_t* LineWidth, uint8_t* StartAngle,
                                                     uint8_t* EndAngle, int32_t* Color, int32_t* AreaColor,
                                                     uint8_t* IsSolid, uint8_t* Selection);
using TSchAPI_QueryPolygon = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, uint8_t* LineWidth,
                                                         int32_t* Color, int32_t* AreaColor, uint8_t* IsSolid,
                                                         uint8_t* Selection);
using TSchAPI_QueryPolyline = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, uint8_t* LineWidth,
                                                          uint8_t* LineStyle, int32_t* Color, uint8_t* Selection);
using TSchAPI_QueryPort = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, uint8_t* Style, uint8_t* IOType,
                                                      uint8_t* Alignment, int32_t* Width, int32_t* X, int32_t* Y,
                                                      int32_t* Color, int32_t* AreaColor, int32_t* TextColor,
                                                      uint8_t* Selection, PSchText* Name);
using TSchAPI_QueryPowerObject = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, uint8_t* Style,
                                                             int32_t* X, int32_t* Y, uint8_t* Orientation,
                                                             int32_t* Color, uint8_t* Selection, PSchText* Text);
using TSchAPI_QueryRectangle = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                           int32_t* CornerX, int32_t* CornerY, uint8_t* LineWidth,
                                                           int32_t* Color, int32_t* AreaColor, uint8_t* Selection,
                                                           uint8_t* IsSolid);
using TSchAPI_QueryRoundRectangle = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, int32_t* X, int32_t* Y,
                                                                int32_t* CornerX, int32_t* CornerY,
                                                                int32_t* CornerXRadius, int32_t* CornerYRadius,
                                                                uint8_t* LineWidth, int32_t* Color, int32_t* AreaColor,
                                                                uint8_t* Selection, uint8_t* IsSolid);
using TSchAPI_QuerySymbol = int32_t(TESSELLON_STDCALL*)(uint8_t Mode, TSchHandle Object, uint8_t* Attribute2,
                                                        int32_t* X, int32_t* Y, int32_t* Attribute3,
                                                        int32_t* Attribute4, uint8_t* Attribute1, int32_t* Color,
                                                        uint8_t* Selection);

// An exported name Snapscribe binds but never calls: only whether it was found matters.
using TSchApiEntry = void(TESSELLON_STDCALL*)();

// Widths the host relies on.
static_assert(sizeof(TSchHandle) == 4);
// Alignment 1 lets a TReal48 follow any field without padding, which the angle offsets of the arc,
// elliptical arc and pie records rely on.
static_assert(sizeof(TReal48) == 6 && alignof(TReal48) == 1);
static_assert(sizeof(TSchPoint) == 8 && offsetof(TSchPoint, Y) == 4);

// Declared order, with the natural alignment of the fields.
static_assert(offsetof(TSchObjectRecord, Kind) == 4 && offsetof(TSchObjectRecord, Selection) == 5 &&
              offsetof(TSchObjectRecord, X) == 8 && offsetof(TSchObjectRecord, Color) == 16);
// 8 + 8 × 50 = 408 bytes: LineWidth and three padding bytes, then VertexCount, then the points
// with no padding after them.
static_assert(offsetof(TSchMultiVertexRecord, VertexCount) == 4 && offsetof(TSchMultiVertexRecord, Vertices) == 8 &&
              sizeof(TSchMultiVertexRecord) == 8 + 8 * SchMaxVertices);
static_assert(offsetof(TArcRecord, Radius) == 4 && offsetof(TArcRecord, StartAngle) == 8 &&
              offsetof(TArcRecord, EndAngle) == 14);
static_assert(offsetof(TBusEntryRecord, CornerX) == 4 && offsetof(TBusEntryRecord, CornerY) == 8);
// Written with sizeof(PSchText), so the check holds whatever the pointer size of the build.
static_assert(offsetof(TTextRecord, Attribute2) == 4 && offsetof(TTextRecord, Text) == 8 &&
              offsetof(TTextRecord, Attribute3) == 8 + sizeof(PSchText));
static_assert(offsetof(TEllipseRecord, Radius) == 4 && offsetof(TEllipseRecord, AreaColor) == 12 &&
              offsetof(TEllipseRecord, IsSolid) == 16);
// SecondaryRadius at 8 leaves the angles at 12 and 18, four bytes later than in TArcRecord.
static_assert(offsetof(TEllipticalArcRecord, SecondaryRadius) == 8 &&
              offsetof(TEllipticalArcRecord, StartAngle) == 12 && offsetof(TEllipticalArcRecord, EndAngle) == 18);
static_assert(offsetof(TImageRecord, CornerY) == 8 && offsetof(TImageRecord, IsSolid) == 12 &&
              offsetof(TImageRecord, KeepAspect) == 13 && offsetof(TImageRecord, FileName) == 16);
// A size check as well, so any padding added to the junction record fails here.
static_assert(offsetof(TJunctionRecord, Attribute) == 1 && sizeof(TJunctionRecord) == 2);
static_assert(offsetof(TLabelRecord, Attribute) == 4 && offsetof(TLabelRecord, Text) == 8);
static_assert(offsetof(TLayoutDirectiveRecord, RoutingViaWidth) == 4 &&
              offsetof(TLayoutDirectiveRecord, NetTopology) == 8 && offsetof(TLayoutDirectiveRecord, Layer) == 10);
static_assert(offsetof(TLineRecord, X2) == 4 && offsetof(TLineRecord, Y2) == 8 &&
              offsetof(TLineRecord, Attribute) == 12);
static_assert(offsetof(TPieRecord, StartAngle) == 8 && offsetof(TPieRecord, EndAngle) == 14 &&
              offsetof(TPieRecord, AreaColor) == 20 && offsetof(TPieRecord, IsSolid) == 24);
static_assert(offsetof(TPolygonRecord, IsSolid) == 4);
static_assert(offsetof(TPortRecord, IOType) == 1 && offsetof(TPortRecord, Alignment) == 2 &&
              offsetof(TPortRecord, Width) == 4 && offsetof(TPortRecord, TextColor) == 12 &&
              offsetof(TPortRecord, Name) == 16);
static_assert(offsetof(TPowerObjectRecord, Orientation) == 1 && offsetof(TPowerObjectRecord, Text) == sizeof(PSchText));
static_assert(offsetof(TRectangleRecord, AreaColor) == 12 && offsetof(TRectangleRecord, IsSolid) == 16);
static_assert(offsetof(TRoundRectangleRecord, CornerYRadius) == 16 &&
              offsetof(TRoundRectangleRecord, AreaColor) == 20 && offsetof(TRoundRectangleRecord, IsSolid) == 24);
static_assert(offsetof(TSymbolRecord, Attribute2) == 1 && offsetof(TSymbolRecord, Attribute3) == 4 &&
              offsetof(TSymbolRecord, Attribute4) == 8);
// Only the order of the part's fields is checked. std::string's size depends on the standard
// library, so no offset after UniqueId is fixed.
static_assert(offsetof(TSchPartRecord, CompDisplayMode) < offsetof(TSchPartRecord, IsMirrored) &&
              offsetof(TSchPartRecord, Orientation) < offsetof(TSchPartRecord, PartId) &&
              offsetof(TSchPartRecord, PartId) < offsetof(TSchPartRecord, ShowHiddenFields) &&
              offsetof(TSchPartRecord, ShowHiddenPins) < offsetof(TSchPartRecord, LibReference) &&
              offsetof(TSchPartRecord, FootPrint) < offsetof(TSchPartRecord, DesignatorHandle) &&
              offsetof(TSchPartRecord, PartTypeHandle) < offsetof(TSchPartRecord, ExtraText1) &&
              offsetof(TSchPartRecord, ExtraValue1) < offsetof(TSchPartRecord, DescriptionHandles) &&
              offsetof(TSchPartRecord, DescriptionHandles) < offsetof(TSchPartRecord, ExtraTexts) &&
              offsetof(TSchPartRecord, ExtraText2) < offsetof(TSchPartRecord, ExtraTextHandle) &&
              offsetof(TSchPartRecord, ExtraByte2) < offsetof(TSchPartRecord, ExtraValue2) &&
              offsetof(TSchPartRecord, ExtraValue2) < offsetof(TSchPartRecord, ExtraValue3));

} // namespace snapscribe
