#pragma once
// The outside world as the windows see it: message boxes, popup menus, modal
// showing, links, randomness and yielding. The program installs the real
// ones; tests install doubles that answer a box, pick a menu item, record a
// link or replay fixed draws.

#include <memory>
#include <string>

class QWidget;

namespace skw::ui {

class Form;
class MenuItem;

// Message box buttons and answers.
enum MsgButtons { vbOKOnly = 0, vbYesNo = 4 };
// Added to the buttons for a box without the information icon.
inline constexpr int vbNoIcon = 0x1000;
enum MsgResult { vbOK = 1, vbYes = 6, vbNo = 7 };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // A box with a title, with the information icon unless the buttons
    // carry vbNoIcon; returns vbOK, vbYes or vbNo.
    virtual int show(QWidget* owner, const std::string& text, int buttons, const std::string& title) = 0;
};

class PopupService {
public:
    virtual ~PopupService() = default;
    // Pops the menu up over the owner at the pointer and runs the chosen
    // item's command before returning.
    virtual void popup(Form& owner, MenuItem& menu) = 0;
};

class ModalService {
public:
    virtual ~ModalService() = default;
    // Shows the form modally; returns once it is hidden or unloaded.
    virtual void showModal(Form& form) = 0;
};

class LinkService {
public:
    virtual ~LinkService() = default;
    // Opens a web or mail address in the user's default program. Failures
    // are the shell's business; nothing is reported.
    virtual void open(const std::string& address) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;  // uniform, 0 <= r < 1
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Lets pending events run, user input excluded, so a long job keeps the
    // program painting without letting the user start something else.
    virtual void doEvents() = 0;
    // Ends the program: the event loop stops once the running handler returns.
    // The real one is the only way the program ends.
    virtual void quit() = 0;
};

struct Services {
    std::unique_ptr<MessageBoxService> messages;
    std::unique_ptr<PopupService> popups;
    std::unique_ptr<ModalService> modal;
    std::unique_ptr<LinkService> links;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<EventPump> events;
};

// The services in force. They start as the real ones.
Services& services();
void installRealServices();

// Shorthands.
int MsgBox(const std::string& text, int buttons, const std::string& title, QWidget* owner = nullptr);
double Rnd();
void DoEvents();

}  // namespace skw::ui
