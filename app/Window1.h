#pragma once

#include "framework/Window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <cstdint>

namespace varnel {

// The main window, "Varnel Diagram": the diagram canvas and every control that drives it.
class Window1 : public fw::Window {
public:
    static constexpr const char* className = "Window1.Window1";
    Window1();

    // The controls, in creation order, each typed as its class, with its role.

    // The frame around the canvas.
    fw::Rectangle* Rectangle1() const { return Control<fw::Rectangle>("Rectangle1"); }
    // The diagram; the mouse drags its origin or marks an event on it.
    fw::Canvas* Canvas1() const { return Control<fw::Canvas>("Canvas1"); }

    // The box "we think with": the viewpoint.
    QGroupBox* GroupBox1() const { return Control<QGroupBox>("GroupBox1"); }
    // "black": black is the viewpoint; chosen at start.
    QRadioButton* RadioButton1() const { return Control<QRadioButton>("RadioButton1"); }
    // "red": red is the viewpoint.
    QRadioButton* RadioButton2() const { return Control<QRadioButton>("RadioButton2"); }

    // The box "relative speed": the other observer's velocity as the viewpoint sees it, in c.
    QGroupBox* GroupBox2() const { return Control<QGroupBox>("GroupBox2"); }
    // The speed as typed, taken when strictly inside (-1, 1).
    QLineEdit* EditField2() const { return Control<QLineEdit>("EditField2"); }
    // "v/c", beside the speed field.
    fw::Label* StaticText1() const { return Control<fw::Label>("StaticText1"); }
    // The speed in steps of c / 20, -0.95 to 0.95.
    QSlider* SpeedSlider() const { return Control<QSlider>("SpeedSlider"); }

    // The box "units": the length and the time of one grid unit.
    QGroupBox* GroupBox3() const { return Control<QGroupBox>("GroupBox3"); }
    // The row of the unit table: 3 mm and 10 ps up to 3000 km and 10 ms a grid unit.
    QSlider* UnitSlider() const { return Control<QSlider>("UnitSlider"); }

    // The box "black object": black's rod.
    QGroupBox* GroupBox4() const { return Control<QGroupBox>("GroupBox4"); }
    // "Position", beside black's position slider.
    fw::Label* StaticText2() const { return Control<fw::Label>("StaticText2"); }
    // Black's rod extends from its reference end to the left (0) or right (1).
    QSlider* BlackPosSlider() const { return Control<QSlider>("BlackPosSlider"); }
    // "Length", beside black's length slider.
    fw::Label* StaticText4() const { return Control<fw::Label>("StaticText4"); }
    // Black's rod's length, in steps of rodLengthStep.
    QSlider* BlackLengthSlider() const { return Control<QSlider>("BlackLengthSlider"); }
    // "is visible": black's rod is drawn.
    QCheckBox* CheckBox1() const { return Control<QCheckBox>("CheckBox1"); }
    // "has Trace": black's rod with the worldlines of its ends.
    QCheckBox* CheckBox2() const { return Control<QCheckBox>("CheckBox2"); }
    // "has Shadow": black's rod with its length as red measures it.
    QCheckBox* CheckBox3() const { return Control<QCheckBox>("CheckBox3"); }

    // The box "red object": red's rod.
    QGroupBox* GroupBox5() const { return Control<QGroupBox>("GroupBox5"); }
    // "Position", beside red's position slider.
    fw::Label* StaticText3() const { return Control<fw::Label>("StaticText3"); }
    // Red's rod extends from its reference end to the left (0) or right (1).
    QSlider* RedPosSlider() const { return Control<QSlider>("RedPosSlider"); }
    // "Length", beside red's length slider.
    fw::Label* StaticText5() const { return Control<fw::Label>("StaticText5"); }
    // Red's rod's length, in steps of rodLengthStep.
    QSlider* RedLengthSlider() const { return Control<QSlider>("RedLengthSlider"); }
    // "is visible": red's rod is drawn.
    QCheckBox* CheckBox4() const { return Control<QCheckBox>("CheckBox4"); }
    // "has Shadow": red's rod with its length as black measures it; below the trace.
    QCheckBox* CheckBox5() const { return Control<QCheckBox>("CheckBox5"); }
    // "has Trace": red's rod with the worldlines of its ends.
    QCheckBox* CheckBox6() const { return Control<QCheckBox>("CheckBox6"); }

    // The box "the time": the viewpoint's time at which the rods are drawn.
    QGroupBox* GroupBox6() const { return Control<QGroupBox>("GroupBox6"); }
    // The viewpoint's time, in pixels along its time axis, timeSliderZero being 0.
    QSlider* TimeSlider() const { return Control<QSlider>("TimeSlider"); }
    // "back": moves the time slider one step back.
    QPushButton* PushButton1() const { return Control<QPushButton>("PushButton1"); }
    // "ahead": moves the time slider one step ahead.
    QPushButton* PushButton2() const { return Control<QPushButton>("PushButton2"); }
    // The time display, read-only: the time in the time unit.
    QLineEdit* EditField14() const { return Control<QLineEdit>("EditField14"); }

    // The box "black says": the marked event as black puts it, row by row.
    QGroupBox* GroupBox7() const { return Control<QGroupBox>("GroupBox7"); }
    // "all my clocks read then": row 1, black's time.
    fw::Label* StaticText7() const { return Control<fw::Label>("StaticText7"); }
    // "my event position": row 2, black's position.
    fw::Label* StaticText8() const { return Control<fw::Label>("StaticText8"); }
    // "that red clock there reads": row 3, red's time.
    fw::Label* StaticText9() const { return Control<fw::Label>("StaticText9"); }
    // "red's event position": row 4, red's position.
    fw::Label* StaticText10() const { return Control<fw::Label>("StaticText10"); }
    // Row 1: black's time of the event.
    QLineEdit* EditField10() const { return Control<QLineEdit>("EditField10"); }
    // Row 2: black's position of the event.
    QLineEdit* EditField11() const { return Control<QLineEdit>("EditField11"); }
    // Row 3: red's time of the event.
    QLineEdit* EditField12() const { return Control<QLineEdit>("EditField12"); }
    // Row 4: red's position of the event.
    QLineEdit* EditField13() const { return Control<QLineEdit>("EditField13"); }

    // The box "red says": the same four rows, each a copy of black's, labelled as red puts it.
    QGroupBox* GroupBox8() const { return Control<QGroupBox>("GroupBox8"); }
    // "all my clocks read then": row 3, red's time.
    fw::Label* StaticText11() const { return Control<fw::Label>("StaticText11"); }
    // Row 1: black's time of the event, as EditField10.
    QLineEdit* EditField6() const { return Control<QLineEdit>("EditField6"); }
    // "my event position": row 4, red's position.
    fw::Label* StaticText12() const { return Control<fw::Label>("StaticText12"); }
    // "that black clock there reads": row 1, black's time.
    fw::Label* StaticText13() const { return Control<fw::Label>("StaticText13"); }
    // "black's event position": row 2, black's position.
    fw::Label* StaticText14() const { return Control<fw::Label>("StaticText14"); }
    // Row 2: black's position of the event, as EditField11.
    QLineEdit* EditField7() const { return Control<QLineEdit>("EditField7"); }
    // Row 3: red's time of the event, as EditField12.
    QLineEdit* EditField8() const { return Control<QLineEdit>("EditField8"); }
    // Row 4: red's position of the event, as EditField13.
    QLineEdit* EditField9() const { return Control<QLineEdit>("EditField9"); }

    // "Quit": ends the program.
    QPushButton* PushButton3() const { return Control<QPushButton>("PushButton3"); }
    // "show light cone": the light cone is drawn.
    QCheckBox* CheckBox7() const { return Control<QCheckBox>("CheckBox7"); }

    // The canvas: paint with the read-outs of a marked event, and the mouse.
    void Canvas1_MouseUp(QWidget* canvas, int x, int y);
    bool Canvas1_MouseDown(QWidget* canvas, int x, int y);
    void Canvas1_MouseDrag(QWidget* canvas, int x, int y);
    void Canvas1_MouseMove(QWidget* canvas, int x, int y);
    void Canvas1_Paint(QWidget* canvas, fw::Graphics& g);

    // The controls.
    void RadioButton1_Action(QWidget* control);
    void RadioButton2_Action(QWidget* control);
    void EditField2_TextChange(QWidget* control);
    void SpeedSlider_ValueChanged(QWidget* control);
    void UnitSlider_ValueChanged(QWidget* control);
    void BlackPosSlider_ValueChanged(QWidget* control);
    void BlackLengthSlider_ValueChanged(QWidget* control);
    void CheckBox1_Action(QWidget* control);
    void CheckBox2_Action(QWidget* control);
    void CheckBox3_Action(QWidget* control);
    void RedPosSlider_ValueChanged(QWidget* control);
    void RedLengthSlider_ValueChanged(QWidget* control);
    void CheckBox4_Action(QWidget* control);
    void CheckBox5_Action(QWidget* control);
    void CheckBox6_Action(QWidget* control);
    void TimeSlider_ValueChanged(QWidget* control);
    void PushButton1_Action(QWidget* control);
    void PushButton2_Action(QWidget* control);
    void PushButton3_Action(QWidget* control);
    void CheckBox7_Action(QWidget* control);

    // The menu commands; each returns false.
    bool _aboutItem_Action();
    bool _FilePageSetup_Action();
    bool _FilePrint_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers(fw::Window* window) override;
    void Open() override { Event_Open(); }

private:
    void _CreateControls0();
    void _CreateControls1();
    void CreateControlRange(std::size_t first, std::size_t last);
    void Event_Open();
    void ChangeViewpoint(std::int32_t to);
    void WriteTimeDisplay();
};

// The open main window; when none is open, a new one is built and opened.
Window1* Window1Instance();

} // namespace varnel
