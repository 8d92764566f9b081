#include "tests/support/gui_test.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

class DestroyChildren : public GuiTest {
  protected:
    Ref<XbpStatic> withChildren(int count) {
        auto parent =
            make<XbpStatic>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{100, 100});
        parent->create();
        for (int k = 1; k <= count; ++k) {
            auto child = make<XbpStatic>(parent, Ref<XbpWindow>(), PosXY{}, SizeWH{10, 10});
            child->setName(k);
            child->create();
        }
        return parent;
    }

    static std::vector<int> names(const Ref<XbpWindow>& parent) {
        std::vector<int> out;
        for (const auto& child : parent->childList())
            out.push_back(static_cast<int>(child->name().num()));
        return out;
    }
};

TEST_F(DestroyChildren, OnlyTheChildrenBeforeThePositionStay) {
    const struct {
        int children;
        int from;
        std::vector<int> left;
    } cases[] = {
        {5, 1, {}},  {5, 3, {1, 2}}, {2, 3, {1, 2}},
        {1, 3, {1}}, {6, 3, {1, 2}}, {3, 0, {}},  // below 1 counts as 1
    };
    for (const auto& c : cases) {
        const auto parent = withChildren(c.children);
        EXPECT_EQ(fDestroyCh(parent, c.from), Ref<XbpWindow>(parent));
        EXPECT_EQ(names(parent), c.left) << c.children << " from " << c.from;
    }
}

}  // namespace
