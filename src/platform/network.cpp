/*
 * Reports which interfaces exist and whether they are up, and tells listeners when that may have
 * changed. The simulated network edits its own list and posts the event through a zero-delay
 * timer. The real one calls its reader for the list and learns of changes in one of two ways,
 * chosen by fd_: a netlink socket drained in poll(), or, while fd_ is -1, a timed rescan compared
 * with the previous reading. A socket that breaks later moves it from the first way to the second.
 */
#include "platform/network.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plat {

bool Network::anyActive() {
    for (const auto& i : interfaces()) {
        if (i.active) return true;
    }
    return false;
}

// ---- SimNetwork

SimNetwork::SimNetwork(Clock& clock) : timers_(clock) { ifaces_.push_back({"sim0", true}); }

void SimNetwork::setAllDown() {
    for (auto& i : ifaces_) i.active = false;
    postChange();
}

void SimNetwork::bringOneUp() {
    for (auto& i : ifaces_) {
        if (!i.active) {
            i.active = true;
            break;
        }
    }
    postChange();
}

void SimNetwork::postChange() {
    timers_.after(0, [this] { notifyChange(); });
}

// ---- RealNetwork

RealNetwork::RealNetwork(Clock& clock, Watch watch, Reader reader)
    : timers_(clock), reader_(reader ? std::move(reader) : Reader(&RealNetwork::systemInterfaces)) {
    if (watch == Watch::Auto) {
        int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
        if (fd >= 0) {
            sockaddr_nl addr{};
            addr.nl_family = AF_NETLINK;
            // These groups subscribe the socket to link changes and to IPv4 and IPv6 address
            // changes. nl_pid stays 0 from the initialiser, so the kernel picks the socket's own
            // port id.
            addr.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
                fd_ = fd;
            } else {
                ::close(fd);
            }
        }
    }
    // No socket here means either that Watch::Rescan was asked for or that socket() or bind()
    // failed.
    if (fd_ < 0) startRescan();
}

RealNetwork::~RealNetwork() {
    if (fd_ >= 0) ::close(fd_);
}

void RealNetwork::startRescan() {
    // The baseline is read before the timer starts; compared with an empty list, the first tick
    // would announce a change that did not happen.
    last_ = reader_();
    timers_.every(2000, [this] { rescan(); });
}

void RealNetwork::rescan() {
    std::vector<NetInterface> now = reader_();
    // The lists are compared position by position, so a reader has to return its interfaces in a
    // steady order.
    if (now != last_) {
        last_ = std::move(now);
        notifyChange();
    }
}

// Reads until the socket would block and folds all the messages into at most one notification,
// sent after the loop.
void RealNetwork::poll() {
    if (fd_ < 0) return;
    bool changed = false;
    for (;;) {
        sockaddr_nl from{};
        socklen_t fromLen = sizeof from;
        ssize_t n = ::recvfrom(fd_, buf_.data(), buf_.size(), MSG_DONTWAIT,
                               reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n > 0) {
            // Only the kernel speaks for the interfaces.
            if (from.nl_pid == 0 && holdsInterfaceChange(buf_.data(), static_cast<std::size_t>(n))) changed = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == ENOBUFS) {
            // Messages were dropped: something happened that we did not see.
            changed = true;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // The socket is broken: watch by reading the interfaces instead.
        ::close(fd_);
        // With -1 here later polls return at once and the destructor does not close the descriptor
        // again. The rescan starts from a new baseline and cannot see what changed before it,
        // hence the notification.
        fd_ = -1;
        startRescan();
        changed = true;
        break;
    }
    if (changed) notifyChange();
}

bool RealNetwork::holdsInterfaceChange(const void* data, std::size_t len) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t off = 0;
    // off never exceeds len, because a step longer than the rest ends the loop, so this unsigned
    // subtraction cannot wrap.
    while (len - off >= sizeof(nlmsghdr)) {
        nlmsghdr h;
        std::memcpy(&h, p + off, sizeof h);
        if (h.nlmsg_len < NLMSG_HDRLEN || h.nlmsg_len > len - off) break;
        const std::size_t bodyLen = h.nlmsg_len - NLMSG_HDRLEN;
        const unsigned char* body = p + off + NLMSG_HDRLEN;
        switch (h.nlmsg_type) {
            case RTM_NEWLINK:
            case RTM_DELLINK:
                if (bodyLen >= sizeof(ifinfomsg)) {
                    ifinfomsg info;
                    std::memcpy(&info, body, sizeof info);
                    if (!(info.ifi_flags & IFF_LOOPBACK)) return true;
                }
                break;
            case RTM_NEWADDR:
            case RTM_DELADDR:
                if (bodyLen >= sizeof(ifaddrmsg)) {
                    ifaddrmsg addr;
                    std::memcpy(&addr, body, sizeof addr);
                    // An address message carries no interface flags, so host scope stands in for
                    // the loopback test.
                    if (addr.ifa_scope != RT_SCOPE_HOST) return true;
                }
                break;
            default:
                break;
        }
        // Messages start on 4-byte boundaries: a length of 45 moves on by 48. If the buffer ends
        // after those 45 bytes, the scan stops.
        const std::size_t step = NLMSG_ALIGN(h.nlmsg_len);
        if (step > len - off) break;
        off += step;
    }
    return false;
}

std::vector<NetInterface> RealNetwork::systemInterfaces() {
    std::vector<NetInterface> out;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return out;
    // One entry per address: an interface shows up once per family, with the same flags.
    for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if (a->ifa_name == nullptr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        auto it = std::find_if(out.begin(), out.end(), [&](const NetInterface& i) { return i.name == a->ifa_name; });
        if (it == out.end()) {
            out.push_back({a->ifa_name, active});
        } else {
            it->active = it->active || active;
        }
    }
    ::freeifaddrs(list);
    // getifaddrs promises no order, and rescan() would take a mere reordering for a change.
    std::sort(out.begin(), out.end(), [](const NetInterface& x, const NetInterface& y) { return x.name < y.name; });
    return out;
}

}  // namespace plat
