/*
 * Talks to the X server directly over Qt's xcb connection to set window-manager state, name a
 * transient owner, read the pointer buttons and keyboard focus, move the focus and watch focus
 * changes. Every public function first asks x11Connection() and returns early, or falls back to
 * Qt, when it is null. Requests that change server state end with xcb_flush so they go out at once
 * rather than waiting in xcb's buffer.
 */
#include "runtime/window_hints.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tabulon {

namespace {

// Null unless Qt runs on the xcb platform and gives its X11 native interface; every function below
// reads null as "not X11".
xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    // Waits for the server's reply; a failed request gives XCB_ATOM_NONE. xcb allocates the reply
    // with malloc, hence std::free.
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

void keepOutOfTaskList(QWidget* window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skip{internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         internAtom(c, "_NET_WM_STATE_SKIP_PAGER")};
    // The window manager only acts on a client message for a mapped window, while a hidden one
    // must carry the property itself, so the visibility decides the path.
    if (window->isVisible()) {
        // A mapped window asks the window manager (EWMH: a client message to the root window).
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = state;
        event.data.data32[0] = 1;  // _NET_WM_STATE_ADD
        event.data.data32[1] = skip[0];
        event.data.data32[2] = skip[1];
        event.data.data32[3] = 1;  // from an application
        // EWMH needs the message sent to the root with both substructure masks so the window
        // manager, which selects them there, receives it.
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    } else {
        // A withdrawn window carries the state itself; Qt keeps what it finds there when it
        // adds its own on mapping.
        std::vector<xcb_atom_t> atoms;
        if (xcb_get_property_reply_t* reply
            = xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr)) {
            const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            atoms.assign(values, values + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
            std::free(reply);
        }
        // Each skip atom is added only when missing, so calling before every show never duplicates
        // it: [ABOVE, SKIP_TASKBAR] becomes [ABOVE, SKIP_TASKBAR, SKIP_PAGER].
        for (xcb_atom_t a : skip)
            if (std::find(atoms.begin(), atoms.end(), a) == atoms.end())
                atoms.push_back(a);
        // Replace mode writes the merged list back whole, keeping states already set.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, std::uint32_t(atoms.size()),
                            atoms.data());
    }
    xcb_flush(c);
}

void setTransientFor(QWidget* dialog, QWidget* owner)
{
    xcb_connection_t* c = x11Connection();
    if (!c || !dialog || !owner)
        return;
    const auto ownerId = xcb_window_t(owner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(dialog->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(c);
}

// An X connection together with WAYLAND_DISPLAY in the environment is taken to mean XWayland.
bool onXWayland() { return x11Connection() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"); }

bool mouseButtonHeld()
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return QGuiApplication::mouseButtons() != Qt::NoButton;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Only buttons 1 to 3 count; a failed query counts as no button held.
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    constexpr std::uint16_t kButtons
        = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    const bool held = reply && (reply->mask & kButtons) != 0;
    std::free(reply);
    return held;
}

std::optional<WId> keyboardWindow()
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return std::nullopt;
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    // A failed reply gives 0, the same as no focus, so on X11 the result always holds a value.
    const WId window = reply ? WId(reply->focus) : 0;
    std::free(reply);
    return window;
}

void takeKeyboard(QWidget* window)
{
    // Under XWayland the compositor gives the keyboard to a window's surface: an X client that
    // moves the X focus by itself only parts the two.
    xcb_connection_t* c = x11Connection();
    const std::optional<WId> focus = keyboardWindow();
    // Goes on only when the keyboard sits in another window that QWidget::find knows, that is one
    // of this application's own.
    if (!c || onXWayland() || !window || !focus || !*focus || *focus == window->winId() || !QWidget::find(*focus))
        return;
    const auto id = xcb_window_t(window->winId());
    xcb_get_window_attributes_reply_t* attributes
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    // The X server refuses SetInputFocus on a window that is not viewable, so an unmapped one is
    // left alone.
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable)
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(c);
}

namespace {

// Owned by its context: going with it, it leaves the application's filters.
class FocusEvents final : public QObject, public QAbstractNativeEventFilter {
public:
    FocusEvents(QObject* context, std::function<void()> moved) : QObject(context), moved_(std::move(moved))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The low seven bits drop the flag of an event sent by a client; a focus change that
        // merely follows the pointer is ignored. Queuing calls `moved` after Qt has handled the
        // event.
        if ((event->response_type & 0x7f) == XCB_FOCUS_IN
            && reinterpret_cast<const xcb_focus_in_event_t*>(event)->detail != XCB_NOTIFY_DETAIL_POINTER)
            QMetaObject::invokeMethod(this, moved_, Qt::QueuedConnection);
        // Returning false lets Qt handle every event as usual.
        return false;
    }

private:
    std::function<void()> moved_;
};

}  // namespace

bool watchKeyboard(QObject* context, std::function<void()> moved)
{
    if (!x11Connection())
        return false;
    new FocusEvents(context, std::move(moved));
    return true;
}

}  // namespace tabulon
