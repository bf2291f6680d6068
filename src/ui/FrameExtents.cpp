/*
 * Asks the X11 window manager for its frame sizes through a 1x1 window that is created but never
 * mapped. The constructor makes the window and sends the request; announced() reads the answer
 * from that window's property, and the destructor destroys it. Each looks up the connection afresh
 * from the running Qt application and does nothing without one.
 */
#include "ui/FrameExtents.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// xcb hands back replies the caller must free with free, which this pointer does when it leaves
// scope.
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // Interning waits for the server's reply; with only_if_exists false the server makes the atom
    // if it does not know it yet.
    const auto cookie = xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name);
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t createHiddenWindow(xcb_connection_t* connection, const xcb_screen_t& screen)
{
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, 0, nullptr);
    return window;
}

void askForFrame(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root with the substructure masks, the event reaches the window manager, which
    // holds the redirect on the root window.
    xcb_send_event(connection, false, screen.root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

FrameExtents::FrameExtents()
{
    xcb_connection_t* connection = x11Connection();
    // Only the first screen of the connection is used.
    const xcb_screen_t* screen = connection ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data : nullptr;
    if (!screen)
        return;
    questionWindow = createHiddenWindow(connection, *screen);
    askForFrame(connection, *screen, questionWindow);
}

FrameExtents::~FrameExtents()
{
    xcb_connection_t* connection = x11Connection();
    if (connection && questionWindow) {
        xcb_destroy_window(connection, questionWindow);
        xcb_flush(connection);
    }
}

// The answer is the window's _NET_FRAME_EXTENTS: left, right, top and bottom.
std::optional<QMargins> FrameExtents::announced() const
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !questionWindow)
        return std::nullopt;
    const auto cookie = xcb_get_property(
        connection, false, questionWindow, atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // Four 32-bit cardinals make 16 bytes; any other shape, or no property yet, counts as no
    // answer.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom,
    // hence indexes 0, 2, 1, 3.
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}
