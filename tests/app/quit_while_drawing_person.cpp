// What a person and their window manager do to a program's window, through the X server of DISPLAY:
//   window <pid> <seconds>  waits until that process has a window on screen, prints its id and size ("<id>
//                           <width>x<height>"), moves the pointer over it and gives it the keyboard's focus,
//                           as a window manager does for the window a person clicks;
//   keys <key>...           presses keys through the server's test extension, as a keyboard does, into the
//                           window that has the focus: each <key> is a chord such as ctrl+k or Return, or
//                           text such as "Personal Docs";
//   close <window>          asks the window to close, as a window manager does when its close button is
//                           clicked (the WM_DELETE_WINDOW message).
// It ends with 0 when done, 1 otherwise (saying why on stderr).
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Connection {
    xcb_connection_t* c = nullptr;
    xcb_screen_t* screen = nullptr;
    ~Connection()
    {
        if (c)
            xcb_disconnect(c);
    }
};

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> reply(T* r) { return Reply<T>(r, &std::free); }

bool fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return false;
}

xcb_atom_t atom(Connection& x, const char* name)
{
    const auto r = reply(xcb_intern_atom_reply(x.c, xcb_intern_atom(x.c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<std::uint32_t> cardinal(Connection& x, xcb_window_t window, xcb_atom_t property)
{
    const auto r = reply(xcb_get_property_reply(
        x.c, xcb_get_property(x.c, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
}

// The process's mapped top-level window: without a window manager its windows are the root's children.
std::optional<xcb_window_t> windowOf(Connection& x, std::uint32_t pid)
{
    const xcb_atom_t pidAtom = atom(x, "_NET_WM_PID");
    const auto tree = reply(xcb_query_tree_reply(x.c, xcb_query_tree(x.c, x.screen->root), nullptr));
    if (!tree)
        return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = reply(xcb_get_window_attributes_reply(
            x.c, xcb_get_window_attributes(x.c, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->override_redirect)
            continue;
        if (cardinal(x, children[i], pidAtom) == pid)
            return children[i];
    }
    return std::nullopt;
}

bool focusWindow(Connection& x, std::uint32_t pid, double seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::optional<xcb_window_t> window;
    while (!(window = windowOf(x, pid))) {
        if (std::chrono::steady_clock::now() > until)
            return fail("no window of process " + std::to_string(pid) + " came on screen");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto geometry = reply(xcb_get_geometry_reply(x.c, xcb_get_geometry(x.c, *window), nullptr));
    if (!geometry)
        return fail("the window went");
    xcb_test_fake_input(x.c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, x.screen->root,
                        std::int16_t(geometry->x + geometry->width / 2), std::int16_t(geometry->y + geometry->height / 2), 0);
    xcb_set_input_focus(x.c, XCB_INPUT_FOCUS_POINTER_ROOT, *window, XCB_CURRENT_TIME);
    // Answered once the server has done both.
    std::free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr));
    std::printf("%u %ux%u\n", unsigned(*window), unsigned(geometry->width), unsigned(geometry->height));
    return true;
}

// Keysyms by name for the keys a chord may hold; text is taken as Latin-1 keysyms, which equal the characters.
std::optional<std::uint32_t> keysymNamed(const std::string& name)
{
    static const struct {
        const char* name;
        std::uint32_t keysym;
    } named[] = {{"ctrl", 0xffe3}, {"shift", 0xffe1}, {"alt", 0xffe9}, {"Return", 0xff0d},
                 {"Escape", 0xff1b}, {"Tab", 0xff09}, {"space", 0x20}};
    for (const auto& key : named) {
        if (name == key.name)
            return key.keysym;
    }
    if (name.size() == 1 && static_cast<unsigned char>(name[0]) >= 0x20 && static_cast<unsigned char>(name[0]) < 0x7f)
        return std::uint32_t(static_cast<unsigned char>(name[0]));
    return std::nullopt;
}

struct Keyboard {
    xcb_keycode_t first = 0;
    int perCode = 0;
    std::vector<xcb_keysym_t> syms;

    // The key that gives the keysym, and whether it takes Shift.
    std::optional<std::pair<xcb_keycode_t, bool>> keyFor(std::uint32_t keysym) const
    {
        for (std::size_t i = 0; i < syms.size(); ++i) {
            const int column = int(i % std::size_t(perCode));
            if (syms[i] == keysym && column < 2)
                return std::pair{xcb_keycode_t(first + i / std::size_t(perCode)), column == 1};
        }
        return std::nullopt;
    }
};

Keyboard keyboardOf(Connection& x)
{
    const xcb_setup_t* setup = xcb_get_setup(x.c);
    Keyboard keyboard;
    keyboard.first = setup->min_keycode;
    const auto r = reply(xcb_get_keyboard_mapping_reply(
        x.c, xcb_get_keyboard_mapping(x.c, setup->min_keycode, std::uint8_t(setup->max_keycode - setup->min_keycode + 1)), nullptr));
    if (r) {
        keyboard.perCode = r->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r.get());
        keyboard.syms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(r.get()));
    }
    return keyboard;
}

void press(Connection& x, xcb_keycode_t key, bool down)
{
    xcb_test_fake_input(x.c, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(x.c);
    // A person's keys come apart in time; the program sees each press and release as its own event.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

bool chord(Connection& x, const Keyboard& keyboard, const std::vector<std::uint32_t>& keysyms)
{
    std::vector<xcb_keycode_t> held;
    for (const std::uint32_t keysym : keysyms) {
        const auto key = keyboard.keyFor(keysym);
        if (!key)
            return fail("no key gives the keysym " + std::to_string(keysym));
        if (key->second) {
            const auto shift = keyboard.keyFor(0xffe1);
            if (!shift)
                return fail("no Shift key");
            press(x, shift->first, true);
            held.push_back(shift->first);
        }
        press(x, key->first, true);
        held.push_back(key->first);
    }
    for (auto key = held.rbegin(); key != held.rend(); ++key)
        press(x, *key, false);
    return true;
}

// A chord's keys by name, such as ctrl+k; nothing when the word is not one (it is text then).
std::optional<std::vector<std::uint32_t>> chordNamed(const std::string& word)
{
    std::vector<std::uint32_t> keysyms;
    std::size_t from = 0;
    while (true) {
        const std::size_t plus = word.find('+', from);
        const auto keysym = keysymNamed(word.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
        if (!keysym)
            return std::nullopt;
        keysyms.push_back(*keysym);
        if (plus == std::string::npos)
            return keysyms;
        from = plus + 1;
    }
}

bool keys(Connection& x, int count, char** given)
{
    const Keyboard keyboard = keyboardOf(x);
    for (int i = 0; i < count; ++i) {
        const std::string word = given[i];
        if (const auto named = word.size() > 1 ? chordNamed(word) : std::nullopt) {
            if (!chord(x, keyboard, *named))
                return false;
            continue;
        }
        for (const char character : word) {
            const auto keysym = keysymNamed(std::string(1, character));
            if (!keysym || !chord(x, keyboard, {*keysym}))
                return fail("cannot type " + word);
        }
    }
    return true;
}

bool close(Connection& x, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(x, "WM_PROTOCOLS");
    message.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent = xcb_send_event_checked(x.c, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&message));
    if (xcb_generic_error_t* error = xcb_request_check(x.c, sent)) {
        std::free(error);
        return fail("the window is gone");
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    Connection x;
    int screenNumber = 0;
    x.c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x.c)) {
        fail("no X server on DISPLAY");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    x.screen = screens.data;
    const std::string command = argc > 1 ? argv[1] : "";
    bool done = false;
    if (command == "window" && argc == 4)
        done = focusWindow(x, std::uint32_t(std::strtoul(argv[2], nullptr, 10)), std::strtod(argv[3], nullptr));
    else if (command == "keys" && argc >= 3)
        done = keys(x, argc - 2, argv + 2);
    else if (command == "close" && argc == 3)
        done = close(x, xcb_window_t(std::strtoul(argv[2], nullptr, 10)));
    else
        done = fail("usage: window <pid> <seconds> | keys <key>... | close <window>");
    xcb_flush(x.c);
    return done ? 0 : 1;
}
