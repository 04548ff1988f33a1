/*
 * Masks the host's object id down to its kind and hands back the one wrapper kept for that kind,
 * reset for the given handle and then read from the host. Most kinds are destroyed and constructed
 * again in their place in the tuple, while the part is renewed in place. A kind with no case, such
 * as skText or skNone, gets no wrapper, and nothing is read for it.
 */
#include "capture/Sch2ScptWrappers.h"

#include <memory>
#include <type_traits>

namespace snapscribe {

template <typename Wrapper> TSchObject* TWalkWrappers::Fresh(TSchHandle object) {
    Wrapper& wrapper = std::get<Wrapper>(wrappers_);
    if constexpr (std::is_same_v<Wrapper, TSchPart>) {
        // Renewed rather than made anew: a part's constructor zeroes twelve text buffers of 257 bytes.
        wrapper.Renew(object);
        return &wrapper;
    } else {
        // destroy_at followed by construct_at reuses the tuple's storage, so no object costs an
        // allocation. The pointer construct_at returns is the one to use afterwards.
        std::destroy_at(&wrapper);
        return std::construct_at(&wrapper, object);
    }
}

TSchObject* TWalkWrappers::Read(TSchHandle object, std::uint8_t hostId) {
    // The low 7 bits of the id pick the wrapper, but ReadForCapture still receives the whole id.
    TSchObject* const wrapper = Renew(WrapperKind(hostId), object);
    if (wrapper != nullptr)
        wrapper->ReadForCapture(hostId);
    return wrapper;
}

TSchObject* TWalkWrappers::Renew(std::uint8_t kind, TSchHandle object) {
    switch (kind) {
    case skArc:
        return Fresh<TArc>(object);
    case skBezier:
        return Fresh<TBezier>(object);
    case skBus:
        return Fresh<TBus>(object);
    case skBusEntry:
        return Fresh<TBusEntry>(object);
    case skEllipse:
        return Fresh<TEllipse>(object);
    case skEllipticalArc:
        return Fresh<TEllipticalArc>(object);
    case skErrorMarker:
        return Fresh<TErrorMarker>(object);
    case skImage:
        return Fresh<TImage>(object);
    case skJunction:
        return Fresh<TJunction>(object);
    case skAnnotation:
        return Fresh<TAnnotation>(object);
    case skLayoutDirective:
        return Fresh<TLayoutDirective>(object);
    case skLine:
        return Fresh<TLine>(object);
    case skNetLabel:
        return Fresh<TNetLabel>(object);
    case skNoERC:
        return Fresh<TNoERC>(object);
    case skPart:
        return Fresh<TSchPart>(object);
    case skPie:
        return Fresh<TPie>(object);
    case skPolygon:
        return Fresh<TPolygon>(object);
    case skPolyline:
        return Fresh<TPolyline>(object);
    case skPort:
        return Fresh<TPort>(object);
    case skPowerObject:
        return Fresh<TPowerObject>(object);
    case skRectangle:
        return Fresh<TRectangle>(object);
    case skRoundRectangle:
        return Fresh<TRoundRectangle>(object);
    case skSimProbe:
        return Fresh<TSimProbe>(object);
    case skSimStimulus:
        return Fresh<TSimStimulus>(object);
    case skSimVector:
        return Fresh<TSimVector>(object);
    case skSymbol:
        return Fresh<TSymbol>(object);
    case skWire:
        return Fresh<TWire>(object);
    default:
        return nullptr;
    }
}

} // namespace snapscribe
