// The wrappers an object walk reads the sheet's objects through.
#pragma once

#include "capture/SchClass.h"

#include <cstdint>
#include <tuple>

namespace snapscribe {

// The kind whose wrapper reads an object the host gives the id HostId: the id's low 7 bits.
constexpr std::uint8_t WrapperKind(std::uint8_t hostId) {
    constexpr std::uint8_t WrapperKindBits = 127;
    return hostId & WrapperKindBits;
}

// One wrapper per captured kind, kept for a whole walk and made anew in its place for every object (a part is renewed,
// see TSchPart::Renew): each object starts from the state of a new wrapper, whatever the object before it left,
// without an allocation per object.
class TWalkWrappers {
public:
    // The wrapper of Object, whose id the host gave as HostId, new and read for the capture; none for a kind that
    // is not captured. It stays valid until the next call.
    TSchObject* Read(TSchHandle object, std::uint8_t hostId);

private:
    // The wrapper of Kind, new for Object; none for a kind that is not captured.
    TSchObject* Renew(std::uint8_t kind, TSchHandle object);
    // The Wrapper kept, as new for Object.
    template <typename Wrapper> TSchObject* Fresh(TSchHandle object);

    std::tuple<TArc, TBezier, TBus, TBusEntry, TEllipse, TEllipticalArc, TErrorMarker, TImage, TJunction, TAnnotation,
               TLayoutDirective, TLine, TNetLabel, TNoERC, TSchPart, TPie, TPolygon, TPolyline, TPort, TPowerObject,
               TRectangle, TRoundRectangle, TSimProbe, TSimStimulus, TSimVector, TSymbol, TWire>
        wrappers_;
};

} // namespace snapscribe
