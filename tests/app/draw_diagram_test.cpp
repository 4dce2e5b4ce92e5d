// DrawDiagram over the open main window, read back from a recording surface: what the start
// state shows, the light cone, the frames' tilts for either viewpoint, the order of drawing,
// and the objects taking their settings from the controls at each drawing.
#include "AppTestSupport.h"

#include "diagram/Diagram.h"
#include "diagram/KoordSys.h"
#include "diagram/Scales.h"
#include "diagram/Thing.h"
#include "framework/RecordingGraphics.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace varnel::test {

namespace {

using Call = fw::RecordingGraphics::Call;
using Op = fw::RecordingGraphics::Op;
using fw::Color;
using fw::RGB;

// The colours DrawDiagram is expected to draw each part in. The tests tell the parts apart by
// colour alone, so a colour changed in the drawing must change here as well.
constexpr Color kCircles = RGB(220, 220, 220);
constexpr Color kCone = RGB(80, 80, 222);
constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlackObject = RGB(100, 100, 100);
constexpr Color kRedObject = RGB(200, 0, 0);

using Segment = std::array<double, 4>;

// For a line these are its two end points (x1, y1, x2, y2). For an oval, as the circle test reads
// it, they are left, top, width and height.
Segment Ends(const Call& c) { return {c.a, c.b, c.c, c.d}; }

// Keeps only line calls of exactly this colour, in the order they were recorded, so front() is the
// first line drawn in that colour. Ovals and other operations of the same colour are dropped.
std::vector<Call> LinesIn(const fw::RecordingGraphics& g, Color color) {
    std::vector<Call> out;
    for (const Call& c : g.Calls())
        if (c.op == Op::Line && c.color == color)
            out.push_back(c);
    return out;
}

// A frame's two axes are the only lines of its colour 2000 px long: time, then space.
std::vector<Segment> AxesIn(const fw::RecordingGraphics& g, Color color) {
    std::vector<Segment> out;
    // An axis is 2000 px long. For example, (900, 1200) to (-300, -400) gives dx -1200 and dy
    // -1600, so its length is 2000. The 1000 px cut keeps the axes and leaves out any shorter line
    // of the same colour.
    for (const Call& c : LinesIn(g, color))
        if (std::hypot(c.c - c.a, c.d - c.b) > 1000.0)
            out.push_back(Ends(c));
    return out;
}

// Collapses each stretch of calls in one colour into a single entry. A colour that comes back
// after another therefore shows up twice, so an expected list with each colour once also proves
// that each part is drawn in one stretch.
std::vector<Color> ColourRuns(const fw::RecordingGraphics& g) {
    std::vector<Color> runs;
    for (const Call& c : g.Calls())
        if (runs.empty() || !(runs.back() == c.color))
            runs.push_back(c.color);
    return runs;
}

// The numbers the canvas's behaviour hangs on, as the layout gives them. The tests name them;
// here each name is held to its value, so that a number changed in one place fails.
TEST(CanvasNumbers, HoldTheValuesTheLayoutGives) {
    struct Row {
        const char* name;
        std::int32_t value;
        std::int32_t meant;
    };
    const Row rows[] = {
        {"the origin's grab square, in pixels across", 2 * originGrabDistance - 1, 15},
        {"the drag band's margin", originDragMargin, 20},
        {"the light cone's reach", lightConeReach, 600},
        {"an axis name's inset from the right edge", axisNameRightInset, 30},
        {"the space axis name's inset along the bottom edge", spaceNameBottomRightInset, 32},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.value, row.meant) << row.name;
}

} // namespace

using DrawDiagramTest = MainWindowTest;

TEST_F(DrawDiagramTest, StartStateShowsTheCirclesAndTheTwoSystemsOnly) {
    fw::RecordingGraphics g;
    // A pen width set before drawing lets the circles be checked for keeping it. The cone test's
    // width of 1.0 then shows that the cone sets its own width.
    g.PenWidth(3.0);
    DrawDiagram(g);
    const std::vector<Call>& calls = g.Calls();
    // The loop below reads calls[0] to calls[9] as the circles, so at least that many calls must
    // be there.
    ASSERT_GT(calls.size(), 10u);

    // Ten circles of one grid unit more each about the origin (300, 400), in the pen width
    // the surface had.
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE("circle of radius " + std::to_string(72 * i));
        // The circles are the first ten calls, in order of growing radius.
        const Call& c = calls[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(c.op, Op::Oval);
        // For i = 1 the radius is 72 and the oval is (228, 328, 144, 144). For i = 10 it is (-420,
        // -320, 1440, 1440).
        EXPECT_EQ(Ends(c), (Segment{300.0 - 72 * i, 400.0 - 72 * i, 144.0 * i, 144.0 * i}));
        EXPECT_EQ(c.color, kCircles);
        EXPECT_EQ(c.penWidth, 3.0);
    }
    // With the controls as they start, everything after the circles is black or red. No cone
    // colour and no object colour appears.
    int black = 0, red = 0;
    for (std::size_t i = 10; i < calls.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(calls[i]));
        EXPECT_NE(calls[i].op, Op::Oval);
        EXPECT_TRUE(calls[i].color == kBlack || calls[i].color == kRed)
            << "no light cone and no object";
        black += calls[i].color == kBlack;
        red += calls[i].color == kRed;
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(red, 0);
}

// From the origin (300, 400), the four lines run lightConeReach (L) pixels to the right, to
// the left, down and up, and R = slope * L pixels the other way.
TEST_F(DrawDiagramTest, LightConeBisectsTheAxesForTheSpeed) {
    struct Row {
        const char* name;
        double beta;
        double slope; // of the first line, rising to the right
    };
    const Row rows[] = {
        {"beta 0.6: slope 2", 0.6, 2.0},
        {"beta 0: slope 1, at 45 degrees", 0.0, 1.0},
        {"beta -0.6: slope 1/2", -0.6, 0.5},
    };
    // The cone is drawn only with this box checked; the start-state test shows it absent without
    // it.
    window->CheckBox7()->setChecked(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The three rows fit slope = sqrt((1 + beta) / (1 - beta)). For beta 0.6: L = 600 and R =
        // 1200, so the first line ends at (900, -800).
        const double L = lightConeReach, R = row.slope * L;
        const std::array<Segment, 4> lines{{{300, 400, 300 + L, 400 - R},
                                            {300, 400, 300 - L, 400 + R},
                                            {300, 400, 300 + R, 400 + L},
                                            {300, 400, 300 - R, 400 - L}}};
        // beta is state shared with DrawDiagram and is read when it draws. It must therefore be
        // set before each drawing.
        beta = row.beta;
        // A fresh recording for each row, so that indices 10 to 13 count from this drawing only.
        fw::RecordingGraphics g;
        g.PenWidth(3.0);
        DrawDiagram(g);
        const std::vector<Call> cone = LinesIn(g, kCone);
        ASSERT_EQ(cone.size(), 4u);
        for (std::size_t i = 0; i < cone.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            EXPECT_EQ(Ends(cone[i]), lines[i]);
            EXPECT_EQ(cone[i].penWidth, 1.0);
            // The cone's four lines come directly after the ten circles, before anything else.
            EXPECT_TRUE(cone[i] == g.Calls()[10 + i]) << "right after the circles";
        }
    }
}

TEST_F(DrawDiagramTest, TiltsFollowTheViewpointAndTheSpeed) {
    struct Row {
        const char* name;
        // The systems' sines stay from one drawing to the next. These earlier drawings set up the
        // state that the row's own drawing must then level.
        std::vector<std::pair<int, double>> drawnBefore; // viewpoint and beta of earlier drawings
        int viewpoint;
        double beta;
        double blackTime, blackSpace, redTime, redSpace; // sines after drawing
        std::vector<Segment> blackAxes, redAxes;         // time axis, then space axis
    };
    // clang-format off
    const Row rows[] = {
        {"black as viewpoint, beta 0.6: black's time axis leans left, red's space axis rises",
         {}, 0, 0.6, -0.6, 0.0, 0.0, -0.6,
         {{900, 1200, -300, -400}, {-700, 400, 1300, 400}},
         {{300, 1400, 300, -600}, {-500, 1000, 1100, -200}}},
        {"red as viewpoint, beta -0.6: red's time axis leans right, black's space axis falls",
         {}, 1, -0.6, 0.0, 0.6, 0.6, 0.0,
         {{300, 1400, 300, -600}, {-500, -200, 1100, 1000}},
         {{-300, 1200, 900, -400}, {-700, 400, 1300, 400}}},
        // Each viewpoint levels the axes that the other one tilted.
        {"black, red, black again: black's space axis level, red's time axis upright",
         {{0, 0.6}, {1, -0.6}}, 0, 0.6, -0.6, 0.0, 0.0, -0.6,
         {{900, 1200, -300, -400}, {-700, 400, 1300, 400}},
         {{300, 1400, 300, -600}, {-500, 1000, 1100, -200}}},
        {"red, black, red again: red's space axis level, black's time axis upright",
         {{1, -0.6}, {0, 0.6}}, 1, -0.6, 0.0, 0.6, 0.6, 0.0,
         {{300, 1400, 300, -600}, {-500, -200, 1100, 1000}},
         {{-300, 1200, 900, -400}, {-700, 400, 1300, 400}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& [earlierViewpoint, earlierBeta] : row.drawnBefore) {
            viewpoint = earlierViewpoint;
            beta = earlierBeta;
            // Drawn only for its effect on blackSystem and redSystem; nothing recorded here is
            // checked.
            fw::RecordingGraphics earlier;
            DrawDiagram(earlier);
        }
        viewpoint = row.viewpoint;
        beta = row.beta;
        fw::RecordingGraphics g;
        DrawDiagram(g);
        // A sine of 0.6 tilts a 1000 px half-axis 600 px sideways and 800 px along. Black's time
        // axis in the first row therefore runs from (300 + 600, 400 + 800) = (900, 1200) through
        // the origin.
        EXPECT_EQ(blackSystem->sinPhiTime, row.blackTime);
        EXPECT_EQ(blackSystem->sinPhiSpace, row.blackSpace);
        EXPECT_EQ(redSystem->sinPhiTime, row.redTime);
        EXPECT_EQ(redSystem->sinPhiSpace, row.redSpace);
        // AxesIn keeps drawing order, so each list holds the time axis and then the space axis.
        EXPECT_EQ(AxesIn(g, kBlack), row.blackAxes);
        EXPECT_EQ(AxesIn(g, kRed), row.redAxes);
        // The first line of each colour must be the time axis, so no other line of that colour may
        // be drawn before it.
        EXPECT_EQ(Ends(LinesIn(g, kBlack).front()), row.blackAxes.front()) << "time axis first";
        EXPECT_EQ(Ends(LinesIn(g, kRed).front()), row.redAxes.front()) << "time axis first";
    }
}

TEST_F(DrawDiagramTest, DrawsCirclesConeSystemsThenObjects) {
    // Every box is on, so that every part, including the cone and both objects, is drawn and shows
    // in the order.
    for (QCheckBox* box :
         {window->CheckBox1(), window->CheckBox2(), window->CheckBox3(), window->CheckBox4(),
          window->CheckBox5(), window->CheckBox6(), window->CheckBox7()})
        box->setChecked(true);
    fw::RecordingGraphics g;
    DrawDiagram(g);
    // One run per colour means the circles, cone, black system, red system and the two objects are
    // each drawn in one piece, in this order.
    EXPECT_EQ(ColourRuns(g),
              (std::vector<Color>{kCircles, kCone, kBlack, kRed, kBlackObject, kRedObject}));
}

TEST_F(DrawDiagramTest, ObjectsTakeTheirSettingsFromTheControls) {
    // What each Thing must hold once a drawing has read the controls.
    struct Fields {
        bool visible, trace, shadow;
        int length, position;
    };
    struct Row {
        const char* name;
        // An empty brace leaves all six boxes unchecked, as at start.
        std::array<bool, 6> boxes; // CheckBox1 to CheckBox6
        int blackPos, blackLength, redPos, redLength;
        Fields black, red;
    };
    // clang-format off
    const Row rows[] = {
        {"start controls: position 1 replaces the start 2, length 6 is 144 px",
         {}, 1, 6, 0, 6, {false, false, false, 144, 1}, {false, false, false, 144, 0}},
        {"black visible, on the left, length 1 is 24 px",
         {true, false, false, false, false, false}, 0, 1, 0, 6,
         {true, false, false, 24, 0}, {false, false, false, 144, 0}},
        {"black trace is CheckBox2", {false, true, false, false, false, false}, 1, 6, 0, 6,
         {false, true, false, 144, 1}, {false, false, false, 144, 0}},
        {"black shadow is CheckBox3", {false, false, true, false, false, false}, 1, 6, 0, 6,
         {false, false, true, 144, 1}, {false, false, false, 144, 0}},
        {"red visible, on the right, length 12 is 288 px",
         {false, false, false, true, false, false}, 1, 6, 1, 12,
         {false, false, false, 144, 1}, {true, false, false, 288, 1}},
        {"red shadow is CheckBox5", {false, false, false, false, true, false}, 1, 6, 0, 6,
         {false, false, false, 144, 1}, {false, false, true, 144, 0}},
        {"red trace is CheckBox6", {false, false, false, false, false, true}, 1, 6, 0, 6,
         {false, false, false, 144, 1}, {false, true, false, 144, 0}},
        {"everything on", {true, true, true, true, true, true}, 0, 12, 1, 1,
         {true, true, true, 288, 0}, {true, true, true, 24, 1}},
    };
    // clang-format on
    ASSERT_EQ(blackObject->position, 2) << "before the first drawing";

    // Listed in the order of Row::boxes, so that index i sets box i + 1.
    QCheckBox* const boxes[] = {window->CheckBox1(), window->CheckBox2(), window->CheckBox3(),
                                window->CheckBox4(), window->CheckBox5(), window->CheckBox6()};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every box is set in every row, because the rows run one after another on the same
        // window. A box left on from an earlier row would otherwise carry over.
        for (std::size_t i = 0; i < 6; ++i)
            boxes[i]->setChecked(row.boxes[i]);
        // The rows bear out 24 px per length step: 1 gives 24, 6 gives 144 and 12 gives 288.
        window->BlackPosSlider()->setValue(row.blackPos);
        window->BlackLengthSlider()->setValue(row.blackLength);
        window->RedPosSlider()->setValue(row.redPos);
        window->RedLengthSlider()->setValue(row.redLength);

        // The objects take the controls' values at drawing, so their fields are checked after
        // DrawDiagram and not after the sliders move.
        fw::RecordingGraphics g;
        DrawDiagram(g);
        // One table drives the same checks for both objects, each with its expected fields, colour
        // and index.
        const struct {
            const char* name;
            const Thing& thing;
            const Fields& want;
            Color cl;
            int index;
        } objects[] = {{"black object", *blackObject, row.black, kBlackObject, 0},
                       {"red object", *redObject, row.red, kRedObject, 1}};
        for (const auto& o : objects) {
            SCOPED_TRACE(o.name);
            EXPECT_EQ(o.thing.isVisible, o.want.visible);
            EXPECT_EQ(o.thing.hasTrace, o.want.trace);
            EXPECT_EQ(o.thing.hasShadow, o.want.shadow);
            EXPECT_EQ(o.thing.length, o.want.length);
            EXPECT_EQ(o.thing.position, o.want.position);
            // Colour and index do not come from the controls. They must survive every drawing
            // unchanged.
            EXPECT_EQ(o.thing.cl, o.cl) << "colour and owner stay as set up";
            EXPECT_EQ(o.thing.index, o.index);
            // Checks the drawing as well as the field: a visible object leaves lines in its
            // colour, and a hidden one leaves none.
            EXPECT_EQ(LinesIn(g, o.cl).empty(), !o.want.visible);
        }
    }
}

} // namespace varnel::test
