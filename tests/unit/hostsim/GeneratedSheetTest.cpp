// Generated sheets as a designer would draw them: the parts spread over the sheet, and wiring that never joins two
// supplies nor two pins of one part. Nets are found as an editor finds them, but touching counts: a wire joins
// every pin end, wire vertex, junction, label, port end and supply that lies anywhere on it, so that wires that
// meet by accident show up as joined.
#include "StoreFixture.h"

#include "hostsim/plexa/ObjectBounds.h"
#include "hostsim/sheetgen/SheetGenerator.h"

#include <map>
#include <numeric>
#include <set>

namespace hostsim::test {
namespace {

constexpr uint8_t SupplyPin = 7; // the electrical type of a pin

bool onPath(const std::vector<Point>& path, Point p) {
    for (size_t i = 1; i < path.size(); ++i) {
        const Point a = path[i - 1], b = path[i];
        const int64_t cross = (int64_t{b.x} - a.x) * (int64_t{p.y} - a.y) - (int64_t{b.y} - a.y) * (int64_t{p.x} - a.x);
        if (cross == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
            p.y <= std::max(a.y, b.y))
            return true;
    }
    return false;
}

// Something that joins a net at a point: a pin end (with its part), a supply or label (with its name), or any other
// point where a wire may be joined.
struct Node {
    Point at;
    const SheetObject* part = nullptr;
    bool supplyPin = false;
    std::string supply;
    std::string label;
};

class Nets {
public:
    explicit Nets(const Document& sheet) {
        std::vector<const SheetObject*> wires;
        for (const auto& object : sheet.objects()) {
            switch (object->kind) {
            case Kind::Part:
                for (const auto& pin : object->part->pins) {
                    if (!pin->pin->isHidden)
                        add(pin->location, object.get(), pin->pin->electrical == SupplyPin);
                }
                break;
            case Kind::PowerObject:
                add(object->location, nullptr, false, object->text);
                break;
            case Kind::NetLabel:
                add(object->location, nullptr, false, "", object->text);
                break;
            case Kind::Junction:
                add(object->location);
                break;
            case Kind::Port: // joins the nets at both its ends
                portEnds_.push_back(nodes_.size());
                add(object->location);
                add(stepInDirection(object->location, portIsVertical(*object) ? 1 : 0, object->width));
                break;
            case Kind::Wire:
                wires.push_back(object.get());
                break;
            default:
                break;
            }
        }
        // A wire is a node at its first vertex; each of its other vertices is one more node on the same net.
        std::vector<size_t> wireNode;
        for (const SheetObject* wire : wires) {
            wireNode.push_back(nodes_.size());
            for (const Point vertex : wire->vertices)
                add(vertex);
        }
        parent_.resize(nodes_.size());
        std::iota(parent_.begin(), parent_.end(), size_t{0});
        for (const size_t port : portEnds_)
            join(port, port + 1);
        for (size_t w = 0; w < wires.size(); ++w) {
            for (size_t v = 1; v < wires[w]->vertices.size(); ++v)
                join(wireNode[w], wireNode[w] + v);
            for (size_t n = 0; n < nodes_.size(); ++n) {
                if (onPath(wires[w]->vertices, nodes_[n].at))
                    join(wireNode[w], n);
            }
        }
        std::map<Point, size_t, bool (*)(Point, Point)> atPoint(
            [](Point a, Point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
        std::map<std::string, size_t> named;
        for (size_t n = 0; n < nodes_.size(); ++n) {
            if (const auto [it, added] = atPoint.emplace(nodes_[n].at, n); !added)
                join(it->second, n);
            const std::string& name = !nodes_[n].supply.empty() ? nodes_[n].supply : nodes_[n].label;
            if (name.empty())
                continue;
            if (const auto [it, added] = named.emplace(name, n); !added)
                join(it->second, n);
        }
    }

    // The nodes of each net.
    std::map<size_t, std::vector<const Node*>> byNet() {
        std::map<size_t, std::vector<const Node*>> nets;
        for (size_t n = 0; n < nodes_.size(); ++n)
            nets[root(n)].push_back(&nodes_[n]);
        return nets;
    }

private:
    void add(Point at, const SheetObject* part = nullptr, bool supplyPin = false, std::string supply = "",
             std::string label = "") {
        nodes_.push_back(Node{at, part, supplyPin, std::move(supply), std::move(label)});
    }
    size_t root(size_t n) {
        while (parent_[n] != n)
            n = parent_[n] = parent_[parent_[n]];
        return n;
    }
    void join(size_t a, size_t b) { parent_[root(a)] = root(b); }

    std::vector<Node> nodes_;
    std::vector<size_t> portEnds_; // the first of the two nodes of each port
    std::vector<size_t> parent_;
};

std::string describe(const std::vector<const Node*>& net) {
    std::string text;
    for (const Node* node : net) {
        text += " (" + std::to_string(node->at.x) + "," + std::to_string(node->at.y) + ")";
        if (node->part)
            text += node->part->part->designator->text;
        text += node->supply + node->label;
    }
    return text;
}

class GeneratedSheet : public StoreTest {};

TEST_F(GeneratedSheet, NetsJoinNoTwoSuppliesAndNoTwoPinsOfOnePart) {
    for (const int32_t parts : {12, 40, 150}) {
        for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::to_string(parts) + " parts, seed " + std::to_string(seed));
            const Document& sheet =
                generateSheet(shippedLibraryFile(), {.parts = parts, .seed = seed}, "generated.sch");
            size_t wired = 0;
            Nets nets(sheet);
            for (const auto& [root, net] : nets.byNet()) {
                std::set<std::string> supplies;
                std::set<const SheetObject*> owners;
                size_t pins = 0;
                bool supplyPins = false;
                for (const Node* node : net) {
                    supplyPins |= node->supplyPin;
                    if (!node->supply.empty())
                        supplies.insert(node->supply);
                    if (node->part) {
                        ++pins;
                        owners.insert(node->part);
                    }
                }
                EXPECT_LE(supplies.size(), 1u) << "supplies joined:" << describe(net);
                if (supplyPins) {
                    EXPECT_EQ(supplies.size(), 1u) << "a supply pin without its supply:" << describe(net);
                }
                EXPECT_EQ(owners.size(), pins) << "pins of one part joined:" << describe(net);
                wired += supplies.empty() && pins >= 2;
            }
            EXPECT_GE(wired, static_cast<size_t>(parts / 6)) << "too few nets join parts";
            store().reset();
        }
    }
}

TEST_F(GeneratedSheet, PartsSpreadOverTheSheet) {
    for (const int32_t parts : {12, 40, 150}) {
        SCOPED_TRACE(std::to_string(parts) + " parts");
        const Document& sheet = generateSheet(shippedLibraryFile(), {.parts = parts}, "generated.sch");
        std::optional<Rect> spread;
        for (const auto& object : sheet.objects()) {
            if (object->part)
                spread = spread ? spread->united(boundsOf(*object)) : boundsOf(*object);
        }
        ASSERT_TRUE(spread);
        EXPECT_GT(spread->width() * 2, sheet.options().sheetWidth);
        EXPECT_GT(spread->height() * 2, sheet.options().sheetHeight);
        for (const auto& object : sheet.objects())
            EXPECT_TRUE(sheet.options().sheet().intersects(boundsOf(*object)));
        store().reset();
    }
}

} // namespace
} // namespace hostsim::test
