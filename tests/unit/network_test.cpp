/*
 * Checks when the simulated and the real network tell their listeners of a change, on a clock that
 * moves only when a test advances it. The simulated tests change the state, look at once, then
 * advance the clock to let the event out. The real network is driven by an injected interface
 * reader with timed rescans, by polling, and by hand-built netlink bytes given straight to the
 * message check. Each clock is declared before the network built on it and so outlives it, which
 * the two teardown tests depend on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/network.h"

using plat::Clock;
using plat::NetInterface;
using plat::RealNetwork;
using plat::SimNetwork;

TEST(SimNetwork, StartsWithOneActiveInterface) {
    Clock c;
    SimNetwork net(c);
    EXPECT_EQ(net.interfaces(), (std::vector<NetInterface>{{"sim0", true}}));
    EXPECT_TRUE(net.anyActive());
}

TEST(SimNetwork, ChangesAreReportedOnTheClockNotInsideTheCall) {
    Clock c;
    SimNetwork net(c);
    std::vector<bool> seen;  // what a listener finds when it re-checks
    net.onChange([&] { seen.push_back(net.anyActive()); });

    net.setAllDown();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(net.anyActive());
    // Advancing by 0 runs what is already due without moving time, so the event was queued for now
    // and not for a later moment.
    c.advanceMs(0);
    EXPECT_EQ(seen, (std::vector<bool>{false}));

    net.bringOneUp();
    EXPECT_EQ(seen.size(), 1u);
    c.advanceMs(0);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(SimNetwork, RemovedListenerHearsNothing) {
    Clock c;
    SimNetwork net(c);
    int a = 0, b = 0;
    int ida = net.onChange([&] { ++a; });
    net.onChange([&] { ++b; });
    // The second listener is the control: b reaching 1 proves that the event went out, so a
    // staying 0 comes from the removal.
    net.removeOnChange(ida);
    net.setAllDown();
    c.advanceMs(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(SimNetwork, PendingChangeIsDroppedWhenTheNetworkGoesAway) {
    Clock c;
    int fired = 0;
    {
        SimNetwork net(c);
        net.onChange([&] { ++fired; });
        net.setAllDown();
    }
    c.advanceMs(10);  // would touch the destroyed network if the event were still queued
    EXPECT_EQ(fired, 0);
}

TEST(RealNetwork, ListsSystemInterfacesWithoutLoopback) {
    std::vector<NetInterface> list;
    ASSERT_NO_THROW(list = RealNetwork::systemInterfaces());
    std::set<std::string> names;
    for (const auto& i : list) {
        EXPECT_FALSE(i.name.empty());
        EXPECT_NE(i.name, "lo");
        // insert().second is false for a name already in the set, so an interface listed once per
        // address would fail here.
        EXPECT_TRUE(names.insert(i.name).second) << "listed twice: " << i.name;
    }
}

TEST(RealNetwork, PollWithNothingArrivedIsHarmless) {
    Clock c;
    RealNetwork net(c);
    int fired = 0;
    net.onChange([&] { ++fired; });
    for (int i = 0; i < 100; ++i) net.poll();
    EXPECT_NO_THROW(net.interfaces());
    EXPECT_LE(fired, 100);  // real changes may arrive, but at most one event per poll
}

TEST(RealNetwork, RescanReportsOnlyRealChangesEveryTwoSeconds) {
    Clock c;
    std::vector<NetInterface> os = {{"eth0", true}};
    // The reader captures os by reference, so an edit to os below is what the next rescan finds.
    RealNetwork net(c, RealNetwork::Watch::Rescan, [&] { return os; });
    EXPECT_FALSE(net.watchingNetlink());
    int fired = 0;
    net.onChange([&] { ++fired; });

    // Rescans fall at 2000 and 4000 ms, and both read the list unchanged.
    c.advanceMs(4000);
    EXPECT_EQ(fired, 0) << "nothing changed";

    os[0].active = false;
    c.advanceMs(1999);  // last rescan at 4000, next at 6000
    EXPECT_EQ(fired, 0);
    c.advanceMs(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(net.anyActive());

    // Time goes from 6000 to 10000: two more rescans find eth0 down, which is the state already
    // reported.
    c.advanceMs(4000);
    EXPECT_EQ(fired, 1) << "the same state is not reported again";

    os.push_back({"wlan0", true});
    c.advanceMs(2000);
    EXPECT_EQ(fired, 2);
}

TEST(RealNetwork, RescanStopsWhenTheNetworkGoesAway) {
    Clock c;
    int reads = 0;
    {
        RealNetwork net(c, RealNetwork::Watch::Rescan, [&] {
            ++reads;
            return std::vector<NetInterface>{};
        });
    }
    // How often the network reads while it lives is left open; what counts is that the 10000 ms
    // after it, five rescan periods, add no read.
    const int atDestruction = reads;
    c.advanceMs(10000);
    EXPECT_EQ(reads, atDestruction);
}

namespace {

// A route netlink buffer of messages, laid out as the kernel sends them.
struct NlBuffer {
    std::vector<unsigned char> bytes;

    template <class Body>
    NlBuffer& add(std::uint16_t type, const Body& body) {
        nlmsghdr h{};
        // The header carries the unpadded length while the buffer grows by the aligned one. For an
        // ifinfomsg both are 16 + 16 = 32 bytes; a body whose size is no multiple of 4 gets
        // padding, so that the next header starts aligned.
        h.nlmsg_len = static_cast<std::uint32_t>(NLMSG_LENGTH(sizeof(Body)));
        h.nlmsg_type = type;
        std::size_t at = bytes.size();
        bytes.resize(at + NLMSG_SPACE(sizeof(Body)));
        std::memcpy(bytes.data() + at, &h, sizeof h);
        std::memcpy(bytes.data() + at + NLMSG_HDRLEN, &body, sizeof body);
        return *this;
    }
};

ifinfomsg link(unsigned flags) {
    ifinfomsg m{};
    m.ifi_flags = flags;
    return m;
}
ifaddrmsg addr(unsigned char scope) {
    ifaddrmsg m{};
    m.ifa_scope = scope;
    return m;
}

}  // namespace

TEST(RealNetwork, RecognisesInterfaceChangesInNetlinkMessages) {
    struct Case {
        const char* what;
        NlBuffer buf;
        std::size_t cut;  // bytes dropped from the end
        bool change;
    };
    std::vector<Case> cases;
    cases.push_back({"link up", NlBuffer().add(RTM_NEWLINK, link(IFF_UP | IFF_RUNNING)), 0, true});
    cases.push_back({"link removed", NlBuffer().add(RTM_DELLINK, link(0)), 0, true});
    cases.push_back({"loopback link", NlBuffer().add(RTM_NEWLINK, link(IFF_UP | IFF_LOOPBACK)), 0, false});
    cases.push_back({"global address", NlBuffer().add(RTM_NEWADDR, addr(RT_SCOPE_UNIVERSE)), 0, true});
    cases.push_back({"address removed", NlBuffer().add(RTM_DELADDR, addr(RT_SCOPE_LINK)), 0, true});
    cases.push_back({"loopback address", NlBuffer().add(RTM_NEWADDR, addr(RT_SCOPE_HOST)), 0, false});
    cases.push_back({"route only", NlBuffer().add(RTM_NEWROUTE, rtmsg{}), 0, false});
    cases.push_back({"change after others",
                     NlBuffer().add(RTM_NEWADDR, addr(RT_SCOPE_HOST)).add(RTM_NEWROUTE, rtmsg{}).add(RTM_NEWLINK, link(0)),
                     0, true});
    // The header still claims 32 bytes but 28 are left, so the message must not be read as a
    // change.
    cases.push_back({"truncated message", NlBuffer().add(RTM_NEWLINK, link(0)), 4, false});
    cases.push_back({"header only", NlBuffer().add(RTM_NEWLINK, link(0)), sizeof(ifinfomsg), false});
    cases.push_back({"empty", NlBuffer(), 0, false});
    for (auto& k : cases) {
        // Capping the cut at the size keeps the unsigned subtraction from wrapping around.
        const std::size_t len = k.buf.bytes.size() - std::min(k.cut, k.buf.bytes.size());
        EXPECT_EQ(RealNetwork::holdsInterfaceChange(k.buf.bytes.data(), len), k.change) << k.what;
    }
}

TEST(RealNetwork, MessageWithImpossibleLengthEndsTheScan) {
    NlBuffer buf;
    buf.add(RTM_NEWLINK, link(0));
    // The length is the first field of nlmsghdr, so the copy below replaces just that. 0 and 8 are
    // shorter than the 16-byte header, and a step of 0 would never move a scan forward; 0xffffffff
    // runs far past the 32 bytes held.
    for (std::uint32_t bad : {0u, 8u, 0xffffffffu}) {
        std::vector<unsigned char> b = buf.bytes;
        std::memcpy(b.data(), &bad, sizeof bad);
        EXPECT_FALSE(RealNetwork::holdsInterfaceChange(b.data(), b.size())) << "length " << bad;
    }
}
