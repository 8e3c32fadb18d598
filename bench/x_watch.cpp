// skw_xwatch: times a program from outside, as the X server sees it.
//
// It starts a program or sends a click or a key through XTEST, then waits for
// a top-level window of a given title to be mapped and for the first drawing
// into it after the map (the window on screen), and prints both times in
// milliseconds from the moment just before the exec or the input. It reads
// nothing of the program it times; the program reads nothing of it.
//
//   skw_xwatch start --title T --out FILE -- PROGRAM [ARGS...]
//       The process becomes PROGRAM (same pid, so the caller can wait for
//       it); a forked watcher writes "MAP_MS SHOWN_MS WINDOW X Y W H" to FILE
//       (SHOWN_MS: the first drawing after the map).
//   skw_xwatch click X Y --title T [--gone WINDOW]
//   skw_xwatch key KEYSYM --title T [--gone WINDOW]
//       Left click at root X Y, or press and release a key (keysym in hex or
//       decimal), then wait as above and print the same line. With --gone
//       SHOWN_MS also waits for that window to be unmapped or destroyed.
//   skw_xwatch move X Y
//   skw_xwatch find --title T        prints "WINDOW X Y W H" of a mapped one
//   skw_xwatch idle PID [--quiet MS] waits until PID has used no CPU for MS
//
// --timeout S (default 120) bounds every wait; a wait that runs out prints
// "timeout" and exits with 2.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

[[noreturn]] void die(const std::string& why) {
    std::fprintf(stderr, "skw_xwatch: %s\n", why.c_str());
    std::exit(1);
}

struct Options {
    std::string title;
    std::string out;
    std::optional<xcb_window_t> gone;
    double timeoutS = 120;
    int quietMs = 150;
};

class Display {
public:
    Display() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) die("cannot open the display (is DISPLAY set?)");
        fcntl(xcb_get_file_descriptor(c_), F_SETFD, FD_CLOEXEC);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Display() { xcb_disconnect(c_); }

    xcb_connection_t* c() const { return c_; }
    xcb_window_t root() const { return root_; }

    // Watches the root's children, their children (a window manager's frames
    // hold the programs' windows) and every window made from now on.
    void startWatching() {
        const xcb_query_extension_reply_t* d = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!d || !d->present) die("the X server has no DAMAGE extension");
        damageEvent_ = d->first_event + XCB_DAMAGE_NOTIFY;
        xcb_damage_query_version_reply_t* v =
            xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr);
        std::free(v);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        for (xcb_window_t w : children(root_)) {
            watch(w);
            for (xcb_window_t inner : children(w)) watch(inner);
        }
        xcb_flush(c_);
    }

    std::vector<xcb_window_t> children(xcb_window_t w) {
        std::vector<xcb_window_t> out;
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
        if (!r) return out;
        const xcb_window_t* kids = xcb_query_tree_children(r);
        out.assign(kids, kids + xcb_query_tree_children_length(r));
        std::free(r);
        return out;
    }

    void watch(xcb_window_t w) {
        if (!watched_.insert(w).second) return;
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t dmg = xcb_generate_id(c_);
        xcb_damage_create(c_, dmg, w, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        damages_[w] = dmg;
    }

    std::string title(xcb_window_t w) {
        for (xcb_atom_t a : {atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            xcb_get_property_reply_t* r =
                xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
            if (!r) continue;
            std::string s(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
            std::free(r);
            if (!s.empty()) return s;
        }
        return {};
    }

    bool viewable(xcb_window_t w) {
        xcb_get_window_attributes_reply_t* r =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const bool v = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return v;
    }

    // Place on the root and size.
    std::string geometry(xcb_window_t w) {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        xcb_translate_coordinates_reply_t* t =
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr);
        char buf[96];
        std::snprintf(buf, sizeof buf, "%d %d %d %d", t ? t->dst_x : 0, t ? t->dst_y : 0, g ? g->width : 0,
                      g ? g->height : 0);
        std::free(g);
        std::free(t);
        return buf;
    }

    std::optional<xcb_window_t> findMapped(const std::string& wanted) {
        for (xcb_window_t w : children(root_)) {
            std::vector<xcb_window_t> candidates{w};
            for (xcb_window_t inner : children(w)) candidates.push_back(inner);
            for (xcb_window_t c : candidates)
                if (viewable(c) && title(c) == wanted) return c;
        }
        return std::nullopt;
    }

    uint8_t damageEvent() const { return damageEvent_; }
    void subtract(xcb_window_t w) {
        auto it = damages_.find(w);
        if (it != damages_.end()) xcb_damage_subtract(c_, it->second, XCB_NONE, XCB_NONE);
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t sym) {
        const xcb_setup_t* s = xcb_get_setup(c_);
        const int first = s->min_keycode, count = s->max_keycode - s->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* r =
            xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, first, count), nullptr);
        if (!r) die("no keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
        const int per = r->keysyms_per_keycode;
        xcb_keycode_t found = 0;
        for (int k = 0; k < count && !found; ++k)
            for (int i = 0; i < per; ++i)
                if (syms[k * per + i] == sym) {
                    found = xcb_keycode_t(first + k);
                    break;
                }
        std::free(r);
        if (!found) die("no key sends that keysym");
        return found;
    }

private:
    xcb_atom_t atom(const char* name) {
        auto it = atoms_.find(name);
        if (it != atoms_.end()) return it->second;
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        atoms_[name] = a;
        return a;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    std::set<xcb_window_t> watched_;
    std::map<xcb_window_t, xcb_damage_damage_t> damages_;
    std::map<std::string, xcb_atom_t> atoms_;
};

// Waits for a window titled `title` to be mapped, then for the first drawing
// into it, and (with `gone`) for that window to go. Returns the result line,
// or nothing when the time ran out.
std::optional<std::string> awaitWindow(Display& d, const Options& o, Clock::time_point t0) {
    xcb_connection_t* c = d.c();
    std::optional<xcb_window_t> target;
    double mapMs = -1, paintMs = -1, goneMs = o.gone ? -1 : 0;
    const double timeoutMs = o.timeoutS * 1000;

    auto considerMapped = [&](xcb_window_t w) {
        if (target || d.title(w) != o.title) return;
        target = w;
        mapMs = msSince(t0);
    };

    while (!(target && paintMs >= 0 && goneMs >= 0)) {
        if (msSince(t0) > timeoutMs) return std::nullopt;
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (!e) {
            if (xcb_connection_has_error(c)) die("lost the display");
            pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&p, 1, 20);
            continue;
        }
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* ev = reinterpret_cast<xcb_create_notify_event_t*>(e);
            d.watch(ev->window);
            xcb_flush(c);
            // Selected after the window was made: it may be on screen already.
            if (d.viewable(ev->window)) considerMapped(ev->window);
        } else if (type == XCB_REPARENT_NOTIFY) {
            d.watch(reinterpret_cast<xcb_reparent_notify_event_t*>(e)->window);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY) {
            considerMapped(reinterpret_cast<xcb_map_notify_event_t*>(e)->window);
        } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
            const xcb_window_t w = type == XCB_UNMAP_NOTIFY ? reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window
                                                            : reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window;
            if (o.gone && w == *o.gone && goneMs < 0) goneMs = msSince(t0);
        } else if (type == d.damageEvent()) {
            // Drawing before the map (there is none from Qt) would not count.
            auto* ev = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            if (target && ev->drawable == *target && paintMs < 0) paintMs = msSince(t0);
            d.subtract(ev->drawable);
            xcb_flush(c);
        }
        std::free(e);
    }
    // On screen: drawn into, and the window waited for gone.
    const double shownMs = std::max(paintMs, goneMs);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %.2f %u ", mapMs, shownMs, unsigned(*target));
    return buf + d.geometry(*target);
}

Options parseOptions(int& i, int argc, char** argv) {
    Options o;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) die("missing value after " + a);
            return argv[++i];
        };
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--title")
            o.title = value();
        else if (a == "--out")
            o.out = value();
        else if (a == "--gone")
            o.gone = xcb_window_t(std::stoul(value(), nullptr, 0));
        else if (a == "--timeout")
            o.timeoutS = std::stod(value());
        else if (a == "--quiet")
            o.quietMs = std::stoi(value());
        else
            die("unknown option " + a);
    }
    return o;
}

void fakeButton(Display& d, uint8_t type, uint8_t detail) {
    xcb_test_fake_input(d.c(), type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void movePointer(Display& d, int x, int y) {
    xcb_test_fake_input(d.c(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, d.root(), int16_t(x), int16_t(y), 0);
    xcb_flush(d.c());
    // Make sure the server has moved the pointer before anything else.
    std::free(xcb_get_input_focus_reply(d.c(), xcb_get_input_focus(d.c()), nullptr));
}

long cpuTicks(long pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (s.empty()) return -1;
    // Fields after the command name, which sits in parentheses.
    const std::size_t close = s.rfind(')');
    std::vector<std::string> fields;
    std::size_t p = close + 2;
    while (p < s.size()) {
        std::size_t q = s.find(' ', p);
        fields.push_back(s.substr(p, q - p));
        if (q == std::string::npos) break;
        p = q + 1;
    }
    if (fields.size() < 13) return -1;
    return std::stol(fields[11]) + std::stol(fields[12]);  // utime + stime
}

int idle(long pid, const Options& o) {
    const auto t0 = Clock::now();
    long last = cpuTicks(pid);
    auto quietSince = Clock::now();
    while (msSince(t0) < o.timeoutS * 1000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const long now = cpuTicks(pid);
        if (now < 0) die("no such process");
        if (now != last) {
            last = now;
            quietSince = Clock::now();
        } else if (msSince(quietSince) >= o.quietMs) {
            return 0;
        }
    }
    std::puts("timeout");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) die("usage: see the comment at the top of bench/x_watch.cpp");
    const std::string verb = argv[1];

    if (verb == "idle") {
        if (argc < 3) die("idle needs a pid");
        int i = 3;
        const Options o = parseOptions(i, argc, argv);
        return idle(std::stol(argv[2]), o);
    }

    Display d;
    if (verb == "start") {
        int i = 2;
        const Options o = parseOptions(i, argc, argv);
        if (i >= argc || o.title.empty() || o.out.empty()) die("start needs --title, --out and a program");
        d.startWatching();
        const auto t0 = Clock::now();
        const pid_t child = fork();
        if (child < 0) die("fork failed");
        if (child > 0) {
            // This process becomes the program; the child watches.
            execvp(argv[i], argv + i);
            die(std::string("cannot start ") + argv[i]);
        }
        const std::string line = awaitWindow(d, o, t0).value_or("timeout");
        const std::string tmp = o.out + ".part";
        if (FILE* f = std::fopen(tmp.c_str(), "w")) {
            std::fprintf(f, "%s\n", line.c_str());
            std::fclose(f);
            std::rename(tmp.c_str(), o.out.c_str());
        }
        return 0;
    }
    if (verb == "click" || verb == "key") {
        if (argc < (verb == "click" ? 4 : 3)) die(verb + " needs its arguments");
        int i = verb == "click" ? 4 : 3;
        const Options o = parseOptions(i, argc, argv);
        if (o.title.empty()) die(verb + " needs --title");
        d.startWatching();
        xcb_keycode_t key = 0;
        if (verb == "click")
            movePointer(d, std::atoi(argv[2]), std::atoi(argv[3]));
        else
            key = d.keycodeOf(xcb_keysym_t(std::stoul(argv[2], nullptr, 0)));
        const auto t0 = Clock::now();
        if (verb == "click") {
            fakeButton(d, XCB_BUTTON_PRESS, 1);
            fakeButton(d, XCB_BUTTON_RELEASE, 1);
        } else {
            fakeButton(d, XCB_KEY_PRESS, key);
            fakeButton(d, XCB_KEY_RELEASE, key);
        }
        xcb_flush(d.c());
        const std::optional<std::string> line = awaitWindow(d, o, t0);
        std::puts(line.value_or("timeout").c_str());
        return line ? 0 : 2;
    }
    if (verb == "move") {
        if (argc < 4) die("move needs X Y");
        movePointer(d, std::atoi(argv[2]), std::atoi(argv[3]));
        return 0;
    }
    if (verb == "find") {
        int i = 2;
        const Options o = parseOptions(i, argc, argv);
        const auto t0 = Clock::now();
        while (msSince(t0) < o.timeoutS * 1000) {
            if (auto w = d.findMapped(o.title)) {
                std::printf("%u %s\n", unsigned(*w), d.geometry(*w).c_str());
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::puts("timeout");
        return 2;
    }
    die("unknown verb " + verb);
}
