/*
 * Each query opens no state of its own: it walks the window tree again from the root of the first
 * screen, takes the first viewable window whose _NET_WM_PID matches, and then reads that window's
 * properties and geometry. Every request on the one connection is followed at once by a wait for
 * its reply, so the calls are synchronous and may be made in any order. Nothing is cached, so a
 * window that moves or is framed later is seen on the next call. A failed connection is reported
 * only through isConnected.
 */
#pragma once

// A test's own look at an X display: where a program's window lies, frame included, once the
// window manager has framed it and it is on screen, and the least size the window asks for.

#include <QList>
#include <QRect>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

class X11Windows {
public:
    // xcb_connect does not return null on failure but a connection in an error state, which
    // isConnected reports.
    explicit X11Windows(const QString& display)
        : connection(xcb_connect(display.toLatin1().constData(), nullptr))
    {
    }
    ~X11Windows() { xcb_disconnect(connection); }
    // Copying is deleted because each object owns the one connection its destructor closes.
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    bool isConnected() const { return xcb_connection_has_error(connection) == 0; }

    // The outer rectangle (client and frame) of the viewable, framed window of process `pid`.
    std::optional<QRect> framedWindowOf(qint64 pid)
    {
        // Depth 3 searches the root's children, grandchildren and great-grandchildren, enough for
        // a client inside a frame inside one more wrapper.
        const xcb_window_t client = viewableWindowOf(rootWindow(), pid, 3);
        if (client == XCB_WINDOW_NONE)
            return std::nullopt;
        // The window manager sets these four extents (left, right, top, bottom) on the client once
        // it frames it; before that the property is absent and the result is nullopt.
        const auto frame = cardinals(client, atom("_NET_FRAME_EXTENTS"), 4);
        const auto corner = positionOnRoot(client);
        const auto size = sizeOf(client);
        if (frame.size() != 4 || !corner || !size)
            return std::nullopt;
        // With the client at (100, 50), 400 by 300, and extents 2, 2, 24, 2, the result is
        // QRect(98, 26, 404, 326).
        const int left = int(frame[0]), right = int(frame[1]), top = int(frame[2]), bottom = int(frame[3]);
        return QRect(corner->x() - left, corner->y() - top, size->width() + left + right,
            size->height() + top + bottom);
    }

    // Whether process `pid` has a window on screen, framed or not.
    bool showsAWindowOf(qint64 pid) { return viewableWindowOf(rootWindow(), pid, 3) != XCB_WINDOW_NONE; }

    // The client area's size and the least client size its size hints ask for.
    std::optional<std::pair<QSize, QSize>> clientAndMinimumOf(qint64 pid)
    {
        const xcb_window_t client = viewableWindowOf(rootWindow(), pid, 3);
        // WM_NORMAL_HINTS starts with a flags word, then x, y, width, height, minimum width and
        // minimum height, hence 7 values and indices 5 and 6.
        const auto hints = cardinals(client, XCB_ATOM_WM_NORMAL_HINTS, 7);
        const auto size = sizeOf(client);
        // Bit 4 of the flags says the minimum size fields are set; without it they carry no
        // meaning.
        constexpr std::uint32_t MinimumSizeGiven = 1 << 4;
        if (client == XCB_WINDOW_NONE || hints.size() != 7 || !(hints[0] & MinimumSizeGiven) || !size)
            return std::nullopt;
        return std::pair { *size, QSize(int(hints[5]), int(hints[6])) };
    }

private:
    // xcb replies are allocated with malloc and must be released with free; the unique_ptr does so
    // on every return path.
    template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

    xcb_window_t rootWindow() const { return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root; }

    xcb_atom_t atom(const char* name)
    {
        // With only_if_exists false the server creates the atom if it does not exist yet; a failed
        // request gives XCB_ATOM_NONE.
        const auto cookie = xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name);
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QList<std::uint32_t> cardinals(xcb_window_t window, xcb_atom_t property, std::uint32_t count)
    {
        // The length is counted in 32-bit units, so count is the number of values asked for, of
        // any type.
        const auto cookie
            = xcb_get_property(connection, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, count);
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection, cookie, nullptr), &std::free);
        // An absent property comes back with format 0, so it yields an empty list, which callers
        // take as not given.
        if (!reply || reply->format != 32)
            return {};
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        // The value length is in bytes, so dividing by 4 gives the number of 32-bit values.
        return QList<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
    }

    bool isViewable(xcb_window_t window)
    {
        const Owned<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, window), nullptr),
            &std::free);
        // Viewable means the window and all its ancestors are mapped.
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Down the tree from the root: a window manager puts each client inside a frame of its own.
    xcb_window_t viewableWindowOf(xcb_window_t parent, qint64 pid, int depth)
    {
        const Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr), &std::free);
        // Depth 0 stops the descent, so windows below the third level are never looked at.
        if (!tree || depth == 0)
            return XCB_WINDOW_NONE;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            // A window with the pid that is not viewable is skipped but its children are still
            // searched; a match inside an earlier sibling wins over a later sibling.
            const auto owner = cardinals(children[i], atom("_NET_WM_PID"), 1);
            if (owner.size() == 1 && owner[0] == pid && isViewable(children[i]))
                return children[i];
            if (const xcb_window_t inner = viewableWindowOf(children[i], pid, depth - 1);
                inner != XCB_WINDOW_NONE)
                return inner;
        }
        return XCB_WINDOW_NONE;
    }

    std::optional<QPoint> positionOnRoot(xcb_window_t window)
    {
        // Translating the window's origin to root coordinates gives its top-left on screen,
        // whatever its parents are.
        const auto cookie = xcb_translate_coordinates(connection, window, rootWindow(), 0, 0);
        const Owned<xcb_translate_coordinates_reply_t> reply(
            xcb_translate_coordinates_reply(connection, cookie, nullptr), &std::free);
        return reply ? std::optional(QPoint(reply->dst_x, reply->dst_y)) : std::nullopt;
    }

    std::optional<QSize> sizeOf(xcb_window_t window)
    {
        const Owned<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
        return reply ? std::optional(QSize(reply->width, reply->height)) : std::nullopt;
    }

    xcb_connection_t* connection;
};
