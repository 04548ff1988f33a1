/*
 * Checks the schematic object wrappers against a recording fake of the host API. A table of cases
 * lists, for each wrapper class, the host calls its Query must make, in order and with the
 * addresses of its own fields, in read, write and write-text modes. Multi-vertex classes first
 * exchange the vertex count and vertices, and the other classes first make the common primitive
 * query, before the class's own call. Further tests cover the unbound host, the kind id, bounding
 * rectangles, import from the user, redraw, the vertex limit, and the part's unique id and text
 * fields.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FakeSchApi.h"
#include "capture/SchClass.h"

namespace snapscribe {
namespace {

using test::ArgAs;
using test::Args;
using test::TArgs;
using test::TCall;

// Every wrapper here is built with this handle, and each expected host call must carry it.
constexpr TSchHandle Handle = 0xAB12;
// Read mode takes this count from the fake host, and write modes set it on the wrapper, so both
// directions expect two vertex calls.
constexpr int32_t HostVertexCount = 2;

// The fields are passed by address after mode and handle, so a read fills the wrapper's kind,
// location, colour and selection in place.
TCall CommonQuery(TSchObject& O, uint8_t Mode) {
    return {"SchAPI_QueryPrimitive", Args(Mode, Handle, &O.Kind, &O.X, &O.Y, &O.Color, &O.Selection)};
}

// The vertex exchange: a read takes the host's count, a write sends the wrapper's (both 2 here).
std::vector<TCall> VertexQuery(TSchMultiVertexObject& O, uint8_t Mode) {
    // qmWriteText reaches the vertex calls as plain qmWrite, and only a read stays a read.
    const uint8_t VertexMode = Mode == qmRead ? qmRead : qmWrite;
    // A read sends 0 for the host to overwrite, and a write sends the wrapper's own count.
    std::vector<TCall> Calls = {{"SchAPI_QueryVertexCount", Args(VertexMode, Handle, Mode == qmRead ? 0 : 2)}};
    // The host's vertex indices start at 1 and map to Vertices[Index - 1].
    for (int Index = 1; Index <= HostVertexCount; ++Index)
        Calls.push_back({"SchAPI_QueryVertexAt",
                         Args(VertexMode, Handle, Index, &O.Vertices[Index - 1].X, &O.Vertices[Index - 1].Y)});
    return Calls;
}

// One wrapper class: its kind, and the calls its Query makes after the common query (or the vertex exchange).
struct TKindCase {
    const char* Name;
    TSchKind Kind;
    // Chooses the vertex exchange instead of the common query as the calls made before the class's
    // own.
    bool MultiVertex;
    // Builds a fresh wrapper with Handle, so each mode starts from an untouched object.
    std::function<std::unique_ptr<TSchObject>()> Make;
    // Takes the very object Query will run on, so the expected field addresses are those Query
    // passes.
    std::function<std::vector<TCall>(TSchObject&, uint8_t Mode)> OwnCalls;
};

// Lets gtest name a case by its Name instead of dumping the struct, whose std::function members
// have no printer.
void PrintTo(const TKindCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

template <typename T> std::function<std::unique_ptr<TSchObject>()> Make() {
    return [] { return std::make_unique<T>(Handle); };
}

template <typename T>
std::function<std::vector<TCall>(TSchObject&, uint8_t)> Own(std::function<std::vector<TCall>(T&, uint8_t)> Calls) {
    // Adapts a typed call list to the table's signature. The dynamic_cast throws if Make built
    // another class, so the case fails rather than comparing the wrong fields.
    return [Calls](TSchObject& O, uint8_t Mode) { return Calls(dynamic_cast<T&>(O), Mode); };
}

// Shared shape for Bezier, Bus and Wire: multi-vertex, with one own call that takes line width,
// colour and selection.
template <typename T> TKindCase LineObject(const char* Name, TSchKind Kind, const char* HostName) {
    return {Name, Kind, true, Make<T>(), Own<T>([HostName](T& O, uint8_t M) {
                return std::vector<TCall>{{HostName, Args(M, Handle, &O.LineWidth, &O.Color, &O.Selection)}};
            })};
}

// Shared shape for the error marker and the three simulation markers: location, colour, selection
// and text.
template <typename T> TKindCase Marker(const char* Name, TSchKind Kind, const char* HostName) {
    return {Name, Kind, false, Make<T>(), Own<T>([HostName](T& O, uint8_t M) {
                return std::vector<TCall>{{HostName, Args(M, Handle, &O.X, &O.Y, &O.Color, &O.Selection, &O.Text)}};
            })};
}

// Shared shape for Annotation, which goes through SchAPI_QueryLabel, and NetLabel. Both pass
// orientation and attribute before selection and text.
template <typename T> TKindCase Label(const char* Name, TSchKind Kind, const char* HostName) {
    return {Name, Kind, false, Make<T>(), Own<T>([HostName](T& O, uint8_t M) {
                return std::vector<TCall>{{HostName, Args(M, Handle, &O.X, &O.Y, &O.Orientation, &O.Color, &O.Attribute,
                                                          &O.Selection, &O.Text)}};
            })};
}

std::vector<TKindCase> KindCases() {
    using V = std::vector<TCall>;
    return {
        {"Arc", skArc, false, Make<TArc>(), Own<TArc>([](TArc& O, uint8_t M) {
             // Angles go as their Bytes arrays, which decay to pointers, not as addresses of the
             // angle objects.
             return V{{"SchAPI_QueryArc", Args(M, Handle, &O.X, &O.Y, &O.Radius, &O.LineWidth, O.StartAngle.Bytes,
                                               O.EndAngle.Bytes, &O.Color, &O.Selection)}};
         })},
        LineObject<TBezier>("Bezier", skBezier, "SchAPI_QueryBezier"),
        LineObject<TBus>("Bus", skBus, "SchAPI_QueryBus"),
        {"BusEntry", skBusEntry, false, Make<TBusEntry>(), Own<TBusEntry>([](TBusEntry& O, uint8_t M) {
             return V{{"SchAPI_QueryBusEntry",
                       Args(M, Handle, &O.X, &O.Y, &O.CornerX, &O.CornerY, &O.LineWidth, &O.Color, &O.Selection)}};
         })},
        {"Text", skText, false, Make<TText>(), Own<TText>([](TText& O, uint8_t M) {
             return V{{"SchAPI_QueryText", Args(M, Handle, &O.X, &O.Y, &O.Attribute1, &O.Attribute2, &O.Text,
                                                &O.Attribute3, &O.Color, &O.Selection)}};
         })},
        {"Ellipse", skEllipse, false, Make<TEllipse>(), Own<TEllipse>([](TEllipse& O, uint8_t M) {
             return V{{"SchAPI_QueryEllipse", Args(M, Handle, &O.X, &O.Y, &O.Radius, &O.SecondaryRadius, &O.LineWidth,
                                                   &O.Color, &O.AreaColor, &O.IsSolid, &O.Selection)}};
         })},
        {"EllipticalArc", skEllipticalArc, false, Make<TEllipticalArc>(),
         Own<TEllipticalArc>([](TEllipticalArc& O, uint8_t M) {
             return V{
                 {"SchAPI_QueryEllipticalArc", Args(M, Handle, &O.X, &O.Y, &O.Radius, &O.SecondaryRadius, &O.LineWidth,
                                                    O.StartAngle.Bytes, O.EndAngle.Bytes, &O.Color, &O.Selection)}};
         })},
        Marker<TErrorMarker>("ErrorMarker", skErrorMarker, "SchAPI_QueryErrorMarker"),
        {"Image", skImage, false, Make<TImage>(), Own<TImage>([](TImage& O, uint8_t M) {
             return V{{"SchAPI_QueryImage", Args(M, Handle, &O.X, &O.Y, &O.CornerX, &O.CornerY, &O.LineWidth, &O.Color,
                                                 &O.Selection, &O.IsSolid, &O.KeepAspect, &O.FileName)}};
         })},
        {"Junction", skJunction, false, Make<TJunction>(), Own<TJunction>([](TJunction& O, uint8_t M) {
             return V{
                 {"SchAPI_QueryJunction", Args(M, Handle, &O.X, &O.Y, &O.Size, &O.Attribute, &O.Color, &O.Selection)}};
         })},
        Label<TAnnotation>("Annotation", skAnnotation, "SchAPI_QueryLabel"),
        {"LayoutDirective", skLayoutDirective, false, Make<TLayoutDirective>(),
         Own<TLayoutDirective>([](TLayoutDirective& O, uint8_t M) {
             return V{{"SchAPI_QueryLayoutDirective",
                       Args(M, Handle, &O.RoutingTrackWidth, &O.RoutingViaWidth, &O.NetTopology, &O.RoutingPriority,
                            &O.Layer, &O.X, &O.Y, &O.Color, &O.Selection)}};
         })},
        {"Line", skLine, false, Make<TLine>(), Own<TLine>([](TLine& O, uint8_t M) {
             return V{{"SchAPI_QueryLine",
                       Args(M, Handle, &O.X, &O.Y, &O.X2, &O.Y2, &O.LineWidth, &O.Attribute, &O.Color, &O.Selection)}};
         })},
        Label<TNetLabel>("NetLabel", skNetLabel, "SchAPI_QueryNetLabel"),
        {"NoERC", skNoERC, false, Make<TNoERC>(), Own<TNoERC>([](TNoERC& O, uint8_t M) {
             return V{{"SchAPI_QueryNoERC", Args(M, Handle, &O.X, &O.Y, &O.Color, &O.Selection)}};
         })},
        {"SchPart", skPart, false, Make<TSchPart>(), Own<TSchPart>([](TSchPart& O, uint8_t M) {
             // The 7 and 15 are passed as plain values right after the starts of ExtraTexts and
             // DescriptionHandles. The unique id follows in a second call that checks only the
             // buffer size of 1024 and accepts any buffer address.
             return V{{"SchAPI_QuerySchPart",
                       Args(M, Handle, &O.X, &O.Y, &O.CompDisplayMode, &O.IsMirrored, &O.Orientation, &O.Selection,
                            &O.PartId, &O.ShowHiddenFields, &O.ShowHiddenPins, &O.LibReference, &O.FootPrint,
                            &O.ExtraText1, &O.ExtraValue1, &O.ExtraTexts[0], 7, &O.ExtraText2, &O.DesignatorHandle,
                            &O.PartTypeHandle, &O.ExtraTextHandle, &O.DescriptionHandles[0], 15, &O.ExtraByte1,
                            &O.ExtraByte2, &O.ExtraValue2, &O.Color, &O.ExtraValue3)},
                      {"SchAPI_QuerySchPartUniqueId", Args(M, Handle, test::AnyArg, 1024)}};
         })},
        {"Pie", skPie, false, Make<TPie>(), Own<TPie>([](TPie& O, uint8_t M) {
             return V{{"SchAPI_QueryPie", Args(M, Handle, &O.X, &O.Y, &O.Radius, &O.LineWidth, O.StartAngle.Bytes,
                                               O.EndAngle.Bytes, &O.Color, &O.AreaColor, &O.IsSolid, &O.Selection)}};
         })},
        {"Polygon", skPolygon, true, Make<TPolygon>(), Own<TPolygon>([](TPolygon& O, uint8_t M) {
             // Polygon and Polyline are multi-vertex, so their own calls follow the vertex
             // exchange and not the common query.
             return V{{"SchAPI_QueryPolygon",
                       Args(M, Handle, &O.LineWidth, &O.Color, &O.AreaColor, &O.IsSolid, &O.Selection)}};
         })},
        {"Polyline", skPolyline, true, Make<TPolyline>(), Own<TPolyline>([](TPolyline& O, uint8_t M) {
             return V{{"SchAPI_QueryPolyline", Args(M, Handle, &O.LineWidth, &O.LineStyle, &O.Color, &O.Selection)}};
         })},
        {"Port", skPort, false, Make<TPort>(), Own<TPort>([](TPort& O, uint8_t M) {
             return V{{"SchAPI_QueryPort", Args(M, Handle, &O.Style, &O.IOType, &O.Alignment, &O.Width, &O.X, &O.Y,
                                                &O.Color, &O.AreaColor, &O.TextColor, &O.Selection, &O.Name)}};
         })},
        {"PowerObject", skPowerObject, false, Make<TPowerObject>(), Own<TPowerObject>([](TPowerObject& O, uint8_t M) {
             return V{{"SchAPI_QueryPowerObject",
                       Args(M, Handle, &O.Style, &O.X, &O.Y, &O.Orientation, &O.Color, &O.Selection, &O.Text)}};
         })},
        {"Rectangle", skRectangle, false, Make<TRectangle>(), Own<TRectangle>([](TRectangle& O, uint8_t M) {
             return V{{"SchAPI_QueryRectangle", Args(M, Handle, &O.X, &O.Y, &O.CornerX, &O.CornerY, &O.LineWidth,
                                                     &O.Color, &O.AreaColor, &O.Selection, &O.IsSolid)}};
         })},
        {"RoundRectangle", skRoundRectangle, false, Make<TRoundRectangle>(),
         Own<TRoundRectangle>([](TRoundRectangle& O, uint8_t M) {
             return V{{"SchAPI_QueryRoundRectangle",
                       Args(M, Handle, &O.X, &O.Y, &O.CornerX, &O.CornerY, &O.CornerXRadius, &O.CornerYRadius,
                            &O.LineWidth, &O.Color, &O.AreaColor, &O.Selection, &O.IsSolid)}};
         })},
        Marker<TSimProbe>("SimProbe", skSimProbe, "SchAPI_QuerySimProbe"),
        Marker<TSimStimulus>("SimStimulus", skSimStimulus, "SchAPI_QuerySimStimulus"),
        Marker<TSimVector>("SimVector", skSimVector, "SchAPI_QuerySimVector"),
        {"Symbol", skSymbol, false, Make<TSymbol>(), Own<TSymbol>([](TSymbol& O, uint8_t M) {
             // The attributes are not in numeric order in this call, and the expected list pins
             // the order as sent.
             return V{{"SchAPI_QuerySymbol", Args(M, Handle, &O.Attribute2, &O.X, &O.Y, &O.Attribute3, &O.Attribute4,
                                                  &O.Attribute1, &O.Color, &O.Selection)}};
         })},
        LineObject<TWire>("Wire", skWire, "SchAPI_QueryWire"),
    };
}

class SchWrapperKind : public ::testing::TestWithParam<TKindCase> {};

TEST_P(SchWrapperKind, QueryMakesTheHostCallsWithItsFieldsInOrder) {
    const TKindCase& Case = GetParam();
    // Each mode gets a new recording host and wrapper, so neither calls nor fields carry over from
    // one mode to the next.
    for (const uint8_t Mode : {qmRead, qmWrite, qmWriteText}) {
        SCOPED_TRACE("mode " + std::to_string(Mode));
        test::TRecordingSchApi Host;
        Host.Answers["SchAPI_QueryVertexCount"] = HostVertexCount;
        const std::unique_ptr<TSchObject> Object = Case.Make();
        EXPECT_EQ(Object->GetHandle(), Handle);
        EXPECT_EQ(Object->GetKind(), Case.Kind);
        std::vector<TCall> Expected;
        if (Case.MultiVertex) {
            auto& MultiVertex = dynamic_cast<TSchMultiVertexObject&>(*Object);
            if (Mode != qmRead)
                MultiVertex.VertexCount = HostVertexCount;
            Expected = VertexQuery(MultiVertex, Mode);
        } else {
            Expected = {CommonQuery(*Object, Mode)};
        }
        // Positions count from 1. After the common query alone, the own call is call 2. After the
        // vertex exchange (the count plus two vertices) it is call 4.
        const size_t OwnCallPosition = Expected.size() + 1;
        // Built from the object Query will fill, so the field addresses match.
        for (TCall& Call : Case.OwnCalls(*Object, Mode))
            Expected.push_back(std::move(Call));

        // Every fake answers its call's position: the result must be the class's own query's answer.
        EXPECT_EQ(Object->Query(Mode), static_cast<int32_t>(OwnCallPosition));
        test::ExpectCalls(Host.Calls, Expected);
    }
}

TEST_P(SchWrapperKind, UnboundReadAnswersOneAndKeepsTheZeroedRecord) {
    const TKindCase& Case = GetParam();
    test::TUnboundSchApi Unbound;
    const std::unique_ptr<TSchObject> Object = Case.Make();
    // The kind must remain the class's own even though no host answered the common query.
    EXPECT_EQ(Object->Query(qmRead), 1);
    EXPECT_EQ(Object->GetKind(), Case.Kind);
    EXPECT_EQ(Object->X, 0);
    EXPECT_EQ(Object->Y, 0);
    EXPECT_EQ(Object->Color, 0);
    EXPECT_EQ(Object->Selection, 0);
}

// Each instance is suffixed with its case's Name, so a failure names the class.
INSTANTIATE_TEST_SUITE_P(EveryKind, SchWrapperKind, ::testing::ValuesIn(KindCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SchObject, BaseWrapperHasKind57AndTheCommonQueryKeepsAllEightBitsOfTheId) {
    test::TRecordingSchApi Host;
    // Argument 2 is the kind's address, after mode and handle. The fake writes 0xC5 there, a value
    // with the top bit set, and reading it back whole shows no bit is masked off.
    Host.Effects["SchAPI_QueryPrimitive"] = [](const TArgs& A) { *ArgAs<uint8_t>(A[2]) = 0xC5; };
    TSchObject Object(Handle);
    EXPECT_EQ(Object.GetKind(), 57);
    Object.Query(qmRead);
    EXPECT_EQ(Object.GetKind(), 0xC5);
}

TEST(SchObject, BoundingRectangleWithoutHandleIsFourTimesMinusOne) {
    test::TRecordingSchApi Host;
    TJunction Unplaced;
    // The outputs start at 5, so a -1 can only have been written by the call.
    int32_t X1 = 5, Y1 = 5, X2 = 5, Y2 = 5;
    Unplaced.GetBoundingRectangle(X1, Y1, X2, Y2);
    EXPECT_EQ(std::vector<int32_t>({X1, Y1, X2, Y2}), std::vector<int32_t>(4, -1));
    // An object without a handle answers by itself and never asks the host.
    EXPECT_TRUE(Host.Calls.empty());

    TJunction Placed(Handle);
    Placed.GetBoundingRectangle(X1, Y1, X2, Y2);
    // With a handle the rectangle is asked of the host, and the four outputs are passed by
    // address.
    test::ExpectCalls(Host.Calls, {{"SchAPI_GetObjectBoundingRectangle", Args(Handle, &X1, &Y1, &X2, &Y2)}});
}

TEST(SchObject, ImportFromUserRereadsOnlyWhenTheHostSaysSo) {
    {
        test::TRecordingSchApi Host;
        Host.Answers["SchAPI_ImportFromUser"] = 0;
        TJunction Junction(Handle);
        // A zero answer makes ImportFromUser return false, with no further host call.
        EXPECT_FALSE(Junction.ImportFromUser());
        EXPECT_EQ(Host.Calls.size(), 1u);
    }
    {
        test::TRecordingSchApi Host;
        Host.Answers["SchAPI_ImportFromUser"] = 1;
        TJunction Junction(Handle);
        EXPECT_TRUE(Junction.ImportFromUser());
        // A nonzero answer makes the object reread itself: first the common query, then the
        // junction's own query, checked to be a read.
        ASSERT_EQ(Host.Calls.size(), 3u);
        EXPECT_EQ(Host.Calls[1].Name, "SchAPI_QueryPrimitive");
        EXPECT_EQ(Host.Calls[2].Name, "SchAPI_QueryJunction");
        EXPECT_EQ(Host.Calls[2].Arguments[0], qmRead);
    }
    {
        test::TRecordingSchApi Host;
        TJunction Unplaced;
        // Without a handle neither import nor redraw reaches the host.
        EXPECT_FALSE(Unplaced.ImportFromUser());
        Unplaced.Redraw();
        EXPECT_TRUE(Host.Calls.empty());
    }
}

TEST(SchObject, RedrawNamesTheObject) {
    test::TRecordingSchApi Host;
    TWire(Handle).Redraw();
    test::ExpectCalls(Host.Calls, {{"SchAPI_RedrawObject", Args(Handle)}});
}

// The host's vertex count against what the record holds.
struct TVertexCase {
    uint8_t Mode;
    int32_t Count; // the host's answer for a read, the wrapper's own count for a write
    // The count expected after Query, held to 0 through 50.
    int32_t Kept;
};

TEST(SchMultiVertexObject, KeepsToTheVerticesTheRecordHolds) {
    // Counts are clamped to the 50 vertices the record holds: 51 and 1000 keep 50, and negatives
    // keep 0. In write mode the count sent is the clamped one, not the one set.
    const TVertexCase Cases[] = {
        {qmRead, 0, 0},  {qmRead, 3, 3},  {qmRead, 50, 50},  {qmRead, 51, 50}, {qmRead, 1000, 50},
        {qmRead, -4, 0}, {qmWrite, 3, 3}, {qmWrite, 70, 50}, {qmWrite, -1, 0},
    };
    for (const TVertexCase& Case : Cases) {
        SCOPED_TRACE("mode " + std::to_string(Case.Mode) + ", count " + std::to_string(Case.Count));
        test::TRecordingSchApi Host;
        Host.Answers["SchAPI_QueryVertexCount"] = Case.Count;
        Host.Effects["SchAPI_QueryVertexAt"] = [](const TArgs& A) {
            *ArgAs<int32_t>(A[3]) = static_cast<int32_t>(A[2]) * 10;
            *ArgAs<int32_t>(A[4]) = -static_cast<int32_t>(A[2]);
        };
        TPolyline Polyline(Handle);
        if (Case.Mode == qmWrite)
            Polyline.VertexCount = Case.Count;
        Polyline.Query(Case.Mode);
        EXPECT_EQ(Polyline.VertexCount, Case.Kept);
        // The calls are the count, one call per kept vertex, and then the polyline's own query.
        ASSERT_EQ(Host.Calls.size(), static_cast<size_t>(Case.Kept) + 2);
        EXPECT_EQ(Host.Calls.front().Arguments, Args(Case.Mode, Handle, Case.Mode == qmRead ? 0 : Case.Kept));
        for (int32_t Index = 1; Index <= Case.Kept; ++Index) {
            // Indices go from 1 up to Kept, in order.
            EXPECT_EQ(Host.Calls[Index].Arguments[2], static_cast<uint64_t>(Index));
            if (Case.Mode == qmRead) {
                EXPECT_EQ(Polyline.Vertices[Index - 1].X, Index * 10);
                EXPECT_EQ(Polyline.Vertices[Index - 1].Y, -Index);
            }
        }
    }
}

TEST(SchPart, StartsWithTheUnknownIdAndEmptyDistinctTexts) {
    TSchPart Part;
    EXPECT_EQ(Part.UniqueId, "$$$");
    // The text fields are pointers into the part. Each must be an empty string and no two may
    // share a buffer, or writing one would change another.
    std::vector<PSchText> Texts = {Part.LibReference, Part.FootPrint, Part.ExtraText1, Part.ExtraText2};
    Texts.insert(Texts.end(), std::begin(Part.ExtraTexts), std::end(Part.ExtraTexts));
    for (size_t I = 0; I < Texts.size(); ++I) {
        ASSERT_NE(Texts[I], nullptr);
        EXPECT_STREQ(Texts[I], "");
        for (size_t J = 0; J < I; ++J)
            EXPECT_NE(Texts[I], Texts[J]);
    }
}

TEST(SchPart, ReadsItsUniqueIdAfterTheRecord) {
    test::TRecordingSchApi Host;
    // Argument 2 is the address of the unique id buffer pointer, which the fake fills as the host
    // would.
    Host.Effects["SchAPI_QuerySchPartUniqueId"] = [](const TArgs& A) { std::strcpy(*ArgAs<char*>(A[2]), "UID-7"); };
    Host.Effects["SchAPI_QuerySchPart"] = [](const TArgs& A) {
        std::strcpy(*ArgAs<char*>(A[11]), "RES1");
        // A[11] is LibReference's address and A[15] the address of ExtraTexts[0], so [7] reaches
        // the eighth extra text through the array the part passed.
        ArgAs<char*>(A[15])[7][0] = 'z';
    };
    TSchPart Part(Handle);
    Part.Query(qmRead);
    // The id comes from its own call after the record's query and ends up in UniqueId.
    EXPECT_EQ(Part.UniqueId, "UID-7");
    EXPECT_STREQ(Part.LibReference, "RES1");
    EXPECT_STREQ(Part.ExtraTexts[7], "z");
}

// A capture reads the record a script can give back; a script cannot set the unique id, so it is not asked for. The
// part query answers location, colour and selection too: the common query is left out, its kind being the host's id.
TEST(SchPart, ReadForCaptureLeavesOutTheUniqueIdAndTheCommonQuery) {
    test::TRecordingSchApi Host;
    TSchPart Part(Handle);
    // A kind with the top bit set is kept as given, since the common query that would set it is
    // skipped.
    Part.ReadForCapture(skPart | 128);
    std::vector<std::string> Names;
    for (const auto& Call : Host.Calls)
        Names.push_back(Call.Name);
    EXPECT_EQ(Names, (std::vector<std::string>{"SchAPI_QuerySchPart"}));
    EXPECT_EQ(Host.Calls.at(0).Arguments.at(0), qmRead);
    EXPECT_EQ(Part.Kind, skPart | 128);
}

TEST(SchPart, ReadTextFieldReadsTheTextObjectTheCodeNames) {
    test::TRecordingSchApi Host;
    // The host's text object answers its own handle as its text.
    Host.Effects["SchAPI_QueryText"] = [](const TArgs& A) {
        // A[6] is the text buffer (after mode, handle, X, Y and two attributes), and A[1] is the
        // handle the query names.
        std::snprintf(*ArgAs<char*>(A[6]), SchTextBufferSize, "text %llu", static_cast<unsigned long long>(A[1]));
    };
    TSchPart Part(Handle);
    Part.DesignatorHandle = 1000;
    Part.PartTypeHandle = 3500;
    Part.ExtraTextHandle = 3400;
    for (int Field = 0; Field < SchPartDescriptionCount; ++Field)
        Part.DescriptionHandles[Field] = 1800 + Field;

    // Code 17 names the designator, 18 to 33 the descriptions in order, 34 the extra text and 35
    // the part type. Every other code maps to handle 0, which is still queried.
    for (int Code = 15; Code <= 37; ++Code) {
        TSchHandle Expected = 0;
        if (Code == 17)
            Expected = 1000;
        else if (Code >= 18 && Code <= 33)
            Expected = 1800 + (Code - 18);
        else if (Code == 34)
            Expected = 3400;
        else if (Code == 35)
            Expected = 3500;
        // Cleared for each code, so every code is shown to make exactly one host call.
        Host.Calls.clear();
        EXPECT_EQ(Part.ReadTextField(Code), "text " + std::to_string(Expected)) << Code;
        ASSERT_EQ(Host.Calls.size(), 1u) << "one host call per text";
        EXPECT_EQ(Host.Calls[0].Name, "SchAPI_QueryText");
        EXPECT_EQ(Host.Calls[0].Arguments[0], qmRead);
    }
}

TEST(SchPart, ReadTextFieldCutsAnUnterminatedTextAt255) {
    test::TRecordingSchApi Host;
    // The fake fills the whole buffer with no terminator, and the result must stop at 255
    // characters.
    Host.Effects["SchAPI_QueryText"] = [](const TArgs& A) { std::memset(*ArgAs<char*>(A[6]), 'q', SchTextBufferSize); };
    TSchPart Part(Handle);
    EXPECT_EQ(Part.ReadTextField(35), std::string(255, 'q'));
}

} // namespace
} // namespace snapscribe
