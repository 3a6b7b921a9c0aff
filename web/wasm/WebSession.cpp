// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebSession.h"

#include "Arguments.h"
#include "WebLessons.h"
#include "WebTextServices.h"

#include "core/actions/SessionWorksheet.h"
#include "core/worksheet/WorksheetLayout.h"
#include "core/worksheet/WorksheetSvg.h"

#include "core/actions/ContinuousDialog.h"
#include "core/actions/DrawingDescription.h"
#include "core/model/ControlTexts.h"
#include "core/actions/FigureRuns.h"
#include "core/actions/FileRuns.h"
#include "core/actions/HeldAction.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/TransformationRuns.h"
#include "core/actions/ViewCommands.h"
#include "core/files/FigureFile.h"
#include "core/model/RecordTexts.h"
#include "core/model/ReportLines.h"
#include "core/drawing/SvgPicture.h"
#include "core/runtime/Text.h"

#include <emscripten/bind.h>

#include <functional>
#include <map>

namespace {

using emscripten::val;

using arguments::Number;
using arguments::Text;
using arguments::Three;

// Each text goes over through the array's own push, and embind makes a JavaScript string of it, so
// the page gets copies and no view into C++ memory. No texts give an empty array, not null.
val ListOf(const std::vector<std::u16string>& texts)
{
    val list = val::array();
    for (const std::u16string& text : texts)
        list.call<void>("push", text);
    return list;
}

val ThreeOf(const std::array<std::u16string, 3>& texts)
{
    return ListOf({texts[0], texts[1], texts[2]});
}

// The system colours of a browser page: the classic Windows scheme, white windows and black
// text (the browser tells no system colours a script can read reliably).
rt::SystemColours PageSystemColours()
{
    rt::SystemColours colours{};
    // The fill has to come first: the four lines after it replace single entries, and an index
    // without a line of its own stays white.
    colours.fill(rt::kWhite);
    colours[2] = rt::Opaque(0x000080);  // active caption
    colours[8] = rt::kBlack;            // window text
    colours[15] = rt::Opaque(0xC0C0C0); // button face
    colours[18] = rt::kBlack;           // button text
    return colours;
}

// Passing page on copies only the handle, so the text services and the session's owner speak to
// the same JavaScript object.
SessionServices PageServices(const val& page, std::u16string programFolder)
{
    SessionServices services;
    services.text = std::make_shared<WebTextServices>(page);
    services.systemColours = PageSystemColours();
    services.programFolder = std::move(programFolder);
    return services;
}

} // namespace

// The editor's controls as the page has them.
class WebSession::Controls : public EditorControls {
public:
    // The methods below each make a synchronous call to the page's method of the same name with a
    // small first letter. Nothing is kept on this side, so a read gives what the page's control
    // holds at that moment, and the page's object must have all of these methods, since calling a
    // missing one throws in JavaScript.
    explicit Controls(val page) : page_(std::move(page)) {}
    int EntryCount() override { return page_.call<int>("entryCount"); }
    int SelectedEntry() override { return page_.call<int>("selectedEntry"); }
    void AddEntry(const std::u16string& text) override { page_.call<void>("addEntry", text); }
    void SetEntry(int index, const std::u16string& text) override { page_.call<void>("setEntry", index, text); }
    void RemoveEntry(int index) override { page_.call<void>("removeEntry", index); }
    void ClearEntries() override { page_.call<void>("clearEntries"); }
    void SelectEntryQuietly(int index) override { page_.call<void>("selectEntryQuietly", index); }
    std::u16string WireText() override { return page_.call<std::u16string>("wireText"); }
    void SetWireText(const std::u16string& text) override { page_.call<void>("setWireText", text); }
    void SetVertexLabel(const std::u16string& text) override { page_.call<void>("setVertexLabel", text); }
    std::u16string CoordinateText(int axis) override { return page_.call<std::u16string>("coordinateText", axis); }
    void SetCoordinateText(int axis, const std::u16string& text) override
    {
        page_.call<void>("setCoordinateText", axis, text);
    }
    void FocusCoordinate(int axis) override { page_.call<void>("focusCoordinate", axis); }
    void SelectAllOfCoordinate(int axis) override { page_.call<void>("selectAllOfCoordinate", axis); }

private:
    val page_;
};

// The observer pointer and the two callbacks below hold this object's address, so it must stay
// where it was built: a copied or moved WebSession would leave its core session reporting to the
// old one.
WebSession::WebSession(val page, std::u16string programFolder)
    : page_(page), session_(PageServices(page, std::move(programFolder)))
{
    // Set in the body, when page_ and session_ are both complete, because the observer methods
    // call page_ and may ask session_ for its state.
    session_.SetObserver(this);
    // Only a count is kept, so several changes between two looks of the page cost one repaint.
    // Index 0 is the drawing area and 1 the report panel, as in picture().
    session_.drawingArea().SetChangedCallback([this] { ++changes_[0]; });
    session_.reportPanel().SetChangedCallback([this] { ++changes_[1]; });
}

// Defined here and not in the header, where HeldAction, ViewGesture and Controls are only
// declared: unique_ptr needs the full type to delete them. Members go in reverse order of
// declaration, so the gesture, the held action and the editor are gone before the controls and the
// session they were built on.
WebSession::~WebSession() = default;

void WebSession::setRatio(double ratio)
{
    // Both canvases keep their logical width and height and take the same ratio; only the number
    // of device pixels behind a logical one changes.
    for (rt::Canvas* canvas : {&session_.drawingArea(), &session_.reportPanel()})
        canvas->Resize(canvas->width(), canvas->height(), ratio);
}

val WebSession::picture(int which)
{
    // Every value but 0 means the report panel, the same reading as in changes().
    const rt::Canvas& canvas = which == 0 ? session_.drawingArea() : session_.reportPanel();
    const rt::PixelImage& image = canvas.image();
    const size_t count = static_cast<size_t>(image.width()) * static_cast<size_t>(image.height());
    // The pixels live in a member because the view returned below points straight into it. Both
    // canvases share this buffer, so fetching the panel's picture overwrites the drawing area's,
    // and a resize may move the storage altogether. A page that wants to keep a picture must copy
    // it first.
    rgba_.resize(count * 4);
    const rt::Rgb* pixels = image.pixels();
    for (size_t i = 0; i < count; ++i) {
        // A pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and each cast
        // keeps the low eight bits of the shifted value. The navy 0xFF000080 becomes the bytes 00
        // 00 80 FF. Alpha is written as 0xFF whatever the top byte holds.
        const rt::Rgb p = pixels[i];
        rgba_[4 * i] = static_cast<uint8_t>(p >> 16);
        rgba_[4 * i + 1] = static_cast<uint8_t>(p >> 8);
        rgba_[4 * i + 2] = static_cast<uint8_t>(p);
        rgba_[4 * i + 3] = 0xFF;
    }
    val result = val::object();
    result.set("width", image.width());
    result.set("height", image.height());
    result.set("pixels", emscripten::typed_memory_view(rgba_.size(), rgba_.data()));
    return result;
}

val WebSession::pixelsWithoutTexts()
{
    const rt::PixelImage image = session_.drawingArea().ImageWithoutTexts();
    const size_t count = static_cast<size_t>(image.width()) * static_cast<size_t>(image.height());
    // The image is a local that ends with this call, so its pixels are copied to bytes_ for the
    // view to point at. The SVG, CSV and figure file methods use the same bytes_, and each call
    // replaces what the one before left there; picture() has its own buffer and is not disturbed.
    bytes_.resize(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const rt::Rgb p = image.pixels()[i];
        bytes_[4 * i] = static_cast<char>(p >> 16);
        bytes_[4 * i + 1] = static_cast<char>(p >> 8);
        bytes_[4 * i + 2] = static_cast<char>(p);
        bytes_[4 * i + 3] = static_cast<char>(0xFF);
    }
    val result = val::object();
    result.set("width", image.width());
    result.set("height", image.height());
    // The cast decides what kind of array the page sees: unsigned bytes give a Uint8Array, while
    // plain char would give an Int8Array in which 0xFF reads as -1.
    result.set("pixels", emscripten::typed_memory_view(bytes_.size(), reinterpret_cast<const uint8_t*>(bytes_.data())));
    return result;
}

int WebSession::changes(int which) const
{
    return changes_[which == 0 ? 0 : 1];
}

// The WebRun is made with new and handed out as a raw pointer, so whoever receives it owns it and
// must delete it. results stays null for runs that bring nothing back, as those of endHeldAction()
// and gestureEnd().
WebRun* WebSession::Wrap(std::unique_ptr<Run> run, std::shared_ptr<RunResults> results)
{
    return new WebRun(std::move(run), std::move(results));
}

WebRun* WebSession::run(const std::string& name, const val& args)
{
    // Some makers below hand a reference to one of these fields to the run they make. The results
    // are therefore shared with the WebRun, so that the references stay good after this function
    // has returned.
    auto results = std::make_shared<RunResults>();
    using Maker = std::unique_ptr<Run> (*)(Session&, const val&, RunResults&);
    // Built at the first call and shared by all sessions, which is why the makers capture nothing
    // and take the session as an argument. They read the page's arguments while the run is being
    // made, so changing args afterwards does not reach the run; the title of catalogueEntry is the
    // exception.
    static const std::map<std::string, Maker> kRuns = {
        {"display", [](Session& s, const val&, RunResults&) { return ShowFigure(s); }},
        {"clear", [](Session& s, const val&, RunResults&) { return Clear(s); }},
        {"reset", [](Session& s, const val&, RunResults&) { return Reset(s); }},
        {"names", [](Session& s, const val& a, RunResults&) { return ChooseNames(s, a["shown"].as<bool>()); }},
        {"circles", [](Session& s, const val& a, RunResults&) { return ChooseCircles(s, a["shown"].as<bool>()); }},
        {"displayMode", [](Session& s, const val& a, RunResults&) { return ChooseDisplayMode(s, Number(a, "mode")); }},
        {"readCatalogue", [](Session& s, const val&, RunResults& r) { return ReadCatalogue(s, r.list); }},
        {"catalogueEntry",
         [](Session& s, const val& a, RunResults&) {
             // The position is read now, but title is a function of the page: the inner lambda
             // keeps a handle to it and calls it only when the core asks for the title, so it must
             // still give the right answer at that later time.
             const int position = Number(a, "position");
             const val titleOf = a["title"];
             return ChooseCatalogueEntry(s, position, [titleOf] { return titleOf().as<std::u16string>(); });
         }},
        {"loadFile", [](Session& s, const val& a, RunResults&) { return LoadFigureFile(s, Text(a, "path")); }},
        {"save",
         [](Session& s, const val& a, RunResults& r) { return SaveFigure(s, Text(a, "folder"), Text(a, "name"), r.code); }},
        {"help", [](Session& s, const val& a, RunResults& r) { return ReadHelp(s, Text(a, "file"), r.text); }},
        {"translation",
         [](Session& s, const val& a, RunResults&) {
             // Distance and count go on as the texts the user typed, like the angles and factors
             // of the runs below; only choices such as the direction are read as numbers here.
             return TranslationRun(s, Number(a, "direction"), Text(a, "distance"), Text(a, "count"));
         }},
        {"rotation",
         [](Session& s, const val& a, RunResults&) {
             return RotationRun(s, Three(a, "axis"), Text(a, "angle"), Text(a, "count"));
         }},
        {"scaling", [](Session& s, const val& a, RunResults&) { return ScalingRun(s, Text(a, "factor"), Text(a, "count")); }},
        {"reflection",
         [](Session& s, const val& a, RunResults&) { return ReflectionRun(s, Number(a, "kind"), Three(a, "axis")); }},
        {"continuous",
         [](Session& s, const val& a, RunResults&) {
             // The names read here are the ones continuousFields() gives out, so a field renamed
             // in one place must be renamed in the other.
             ContinuousFields fields;
             fields.commands = Text(a, "commands");
             fields.passes = Text(a, "passes");
             fields.translation = Three(a, "translation");
             fields.rotationAxis = Three(a, "rotationAxis");
             fields.rotationAngle = Text(a, "rotationAngle");
             fields.scaleFactors = Three(a, "scaleFactors");
             fields.reflectionAxis = Three(a, "reflectionAxis");
             return ContinuousRun(s, fields);
         }},
        {"repeatTranslation", [](Session& s, const val&, RunResults&) { return RepeatTranslation(s); }},
        {"repeatRotation", [](Session& s, const val&, RunResults&) { return RepeatRotation(s); }},
        {"repeatScaling", [](Session& s, const val&, RunResults&) { return RepeatScaling(s); }},
        {"redrawTrace", [](Session& s, const val&, RunResults&) { return RedrawTrace(s); }},
        {"startEditing", [](Session& s, const val&, RunResults&) { return StartEditing(s); }},
        {"finishEditing", [](Session& s, const val&, RunResults&) { return FinishEditing(s); }},
        {"centred", [](Session& s, const val& a, RunResults&) { return CentredRunOf(s, a); }},
    };
    // An unknown name and a maker that returns no run both end in null, so the page cannot tell a
    // misspelt name from a control with nothing to do.
    const auto found = kRuns.find(name);
    if (found == kRuns.end())
        return nullptr;
    std::unique_ptr<Run> made = found->second(session_, args, *results);
    if (!made)
        return nullptr;
    return Wrap(std::move(made), results);
}

void WebSession::startSession()
{
    StartSession(session_);
}

void WebSession::showStartPrompt()
{
    ShowStartPrompt(session_);
}

void WebSession::chooseClearPrevious(bool clear)
{
    ChooseClearPrevious(session_, clear);
}

val WebSession::switches() const
{
    // The three switches go out as JavaScript booleans, whatever non-zero value stands for on,
    // while displayMode stays a number. SwitchesPutBack() sends the same object, so the page needs
    // one reader for both.
    const ProgramState& state = session_.program().state;
    val result = val::object();
    result.set("displayMode", state.displayMode);
    result.set("showNames", state.showNames != 0);
    result.set("clearPrevious", state.clearPrevious != 0);
    result.set("showCircles", state.showCircles != 0);
    return result;
}

val WebSession::description() const
{
    // DescribeDrawing() takes a session it may change, hence the cast; it works on the live
    // session, not on a copy.
    const DrawingDescription description = DescribeDrawing(const_cast<Session&>(session_));
    val result = val::object();
    result.set("figure", description.figure);
    result.set("report", ListOf(description.report));
    result.set("vertices", ListOf(description.vertices));
    result.set("text", DrawingAreaText(description));
    return result;
}

val WebSession::continuousFields()
{
    // Opening the dialog acts on the session, so this belongs to the moment the dialog opens and
    // is not a way to reread its fields later.
    const ContinuousFields fields = OpenContinuousDialog(session_);
    val result = val::object();
    result.set("commands", fields.commands);
    result.set("passes", fields.passes);
    result.set("translation", ThreeOf(fields.translation));
    result.set("rotationAxis", ThreeOf(fields.rotationAxis));
    result.set("rotationAngle", fields.rotationAngle);
    result.set("scaleFactors", ThreeOf(fields.scaleFactors));
    result.set("reflectionAxis", ThreeOf(fields.reflectionAxis));
    return result;
}

std::u16string WebSession::rotationAngleText() const
{
    return RotationAngleText(session_);
}

val WebSession::rotationAxisTexts(int axis) const
{
    return ThreeOf(RotationAxisTexts(axis));
}

std::u16string WebSession::withCommandLetter(const std::u16string& commands, int letter) const
{
    // JavaScript has no character type, so the letter comes as its UTF-16 code: 65 is u'A'. The
    // cast keeps the low 16 bits only.
    return WithCommandLetter(commands, static_cast<char16_t>(letter));
}

void WebSession::openEditor(val controls)
{
    // The editor is built on a reference to *controls_, so an earlier editor must go before its
    // controls are replaced, and the new controls must exist before the new editor. With this
    // order the page may open the editor again without closing it first.
    editor_.reset();
    controls_ = std::make_unique<Controls>(std::move(controls));
    editor_ = std::make_unique<VertexEditor>(session_, *controls_);
}

WebRun* WebSession::editor(const std::string& button)
{
    if (!editor_)
        return nullptr;
    auto results = std::make_shared<RunResults>();
    std::unique_ptr<Run> made;
    // A name that matches nothing leaves made empty and ends in null below. Only accept writes to
    // the results, through a reference to accepted. The three enter names become the axes 0, 1 and
    // 2: enterY fails the first test, passes the second and gives 1, and what is left can only be
    // enterZ.
    if (button == "assign")
        made = editor_->Assign();
    else if (button == "append")
        made = editor_->Append();
    else if (button == "insert")
        made = editor_->Insert();
    else if (button == "delete")
        made = editor_->Delete();
    else if (button == "clear")
        made = editor_->Clear();
    else if (button == "accept")
        made = editor_->Accept(results->accepted);
    else if (button == "enterX" || button == "enterY" || button == "enterZ")
        made = editor_->EnterInCoordinate(button == "enterX" ? 0 : button == "enterY" ? 1 : 2);
    if (!made)
        return nullptr;
    return Wrap(std::move(made), results);
}

// Without an open editor this does nothing, so a selection event that reaches us after
// closeEditor() has no effect.
void WebSession::editorSelect()
{
    if (editor_)
        editor_->Select();
}

void WebSession::editorCancel()
{
    if (editor_)
        editor_->Cancel();
}

void WebSession::closeEditor()
{
    // The editor goes first because it refers to the controls.
    editor_.reset();
    controls_.reset();
}

void WebSession::beginHeldAction()
{
    // One held action at a time: a second call builds the new one before the old one is destroyed,
    // so each begin should be paired with endHeldAction().
    held_ = std::make_unique<HeldAction>(session_);
}

WebRun* WebSession::endHeldAction()
{
    if (!held_)
        return nullptr;
    // The HeldAction is destroyed before the page takes the first step of the run, so the run that
    // End() returns must not depend on it. A second call finds held_ empty and returns null.
    std::unique_ptr<Run> end = held_->End();
    held_.reset();
    if (!end)
        return nullptr;
    return Wrap(std::move(end));
}

int WebSession::recordSize() const
{
    return session_.lesson().record().size();
}

val WebSession::recordHeader() const
{
    return ListOf(RecordTableHeader(session_.lesson().record()));
}

val WebSession::recordRow(int index) const
{
    // The index comes from the page and is checked before at(): with three positions 0 to 2 give a
    // row, and -1 or 3 an empty array. The texts are made with the decimals of this moment, so
    // rows fetched before setDecimals() have to be fetched again.
    const LessonRecord& record = session_.lesson().record();
    if (index < 0 || index >= record.size())
        return val::array();
    return ListOf(RecordTableRow(record.at(index), session_.lesson().decimals()));
}

std::u16string WebSession::recordToolTip(int index) const
{
    // The same range as recordRow(), with an empty text for an index outside it.
    const LessonRecord& record = session_.lesson().record();
    if (index < 0 || index >= record.size())
        return {};
    return RecordRowToolTip(record.at(index));
}

std::u16string WebSession::recordClipboardText(const val& positions, bool exact) const
{
    return RecordClipboardText(session_.lesson().record(), RecordNumbers{exact, session_.lesson().decimals()},
                               emscripten::vecFromJSArray<int>(positions));
}

val WebSession::controlTexts() const
{
    val list = val::array();
    // The fields are turned into std::string and std::u16string because those are types embind
    // passes on as JavaScript strings.
    for (const ControlText& entry : ControlTexts()) {
        val item = val::object();
        item.set("form", std::string(entry.form));
        item.set("control", std::string(entry.control));
        item.set("name", std::u16string(entry.name));
        item.set("description", std::u16string(entry.description));
        list.call<void>("push", item);
    }
    return list;
}

bool WebSession::switchesRedrawTrace() const
{
    return const_cast<Session&>(session_).lesson().switchesRedrawTrace();
}

void WebSession::setSwitchesRedrawTrace(bool trace)
{
    session_.lesson().SetSwitchesRedrawTrace(trace);
}

val WebSession::mnemonics() const
{
    val list = val::array();
    for (const Mnemonic& mnemonic : MainWindowMnemonics()) {
        val item = val::object();
        item.set("control", std::string(mnemonic.control));
        // The letter goes out as a string of length one, the form in which the page gets the keys
        // of its keyboard events.
        item.set("letter", std::u16string(1, mnemonic.letter));
        list.call<void>("push", item);
    }
    return list;
}

val WebSession::recordCsvBytes(bool exact)
{
    // The result is stored before the view is taken, as a view of the returned temporary would
    // point at freed memory. Handing over bytes instead of a string keeps the encoding that
    // RecordCsvBytes() chose.
    bytes_ = RecordCsvBytes(session_.lesson().record(), RecordNumbers{exact, session_.lesson().decimals()});
    return val(emscripten::typed_memory_view(bytes_.size(), reinterpret_cast<const uint8_t*>(bytes_.data())));
}

int WebSession::decimals() const
{
    return session_.lesson().decimals();
}

void WebSession::setDecimals(int decimals)
{
    session_.lesson().SetDecimals(decimals);
}

bool WebSession::coloured() const
{
    return session_.lesson().coloured();
}

bool WebSession::setColoured(bool coloured)
{
    return session_.lesson().SetColoured(coloured);
}

void WebSession::highlight(int index)
{
    session_.lesson().Highlight(index);
}

void WebSession::endHighlight()
{
    session_.lesson().EndHighlight();
}

bool WebSession::canUndo() const
{
    return session_.lesson().canUndo();
}

bool WebSession::canRedo() const
{
    return session_.lesson().canRedo();
}

bool WebSession::undo()
{
    return session_.lesson().Undo();
}

bool WebSession::redo()
{
    return session_.lesson().Redo();
}

// These act on the session at once and make no run. Only wholeAxes, grid and hiddenEdges look at
// on; the directions, fit and classicScale ignore it. An unknown name gives false, the same answer
// as a view that did not change.
bool WebSession::chooseView(const std::string& name, bool on)
{
    if (name == "oblique")
        return ChooseViewDirection(session_, ViewDirection::Oblique);
    if (name == "front")
        return ChooseViewDirection(session_, ViewDirection::Front);
    if (name == "top")
        return ChooseViewDirection(session_, ViewDirection::Top);
    if (name == "side")
        return ChooseViewDirection(session_, ViewDirection::Side);
    if (name == "wholeAxes")
        return ChooseWholeAxes(session_, on);
    if (name == "grid")
        return ChooseGrid(session_, on);
    if (name == "hiddenEdges")
        return ChooseHiddenEdges(session_, on);
    if (name == "fit")
        return FitEverythingDrawn(session_);
    if (name == "classicScale")
        return ChooseClassicScale(session_);
    return false;
}

val WebSession::view() const
{
    const ViewSettings& view = session_.program().state.view;
    val result = val::object();
    result.set("direction", ViewDirectionText(view));
    result.set("scale", ViewScaleText(view));
    result.set("wholeAxes", view.wholeAxes);
    result.set("grid", view.grid);
    // Asked of the whole session and not read from the view settings, unlike the two switches
    // above it.
    result.set("hiddenEdges", HiddenEdgesDashed(session_));
    result.set("follows", FollowsGestures(view));
    return result;
}

bool WebSession::gestureBegin()
{
    // A second begin during a gesture, for example when another finger comes down, keeps the
    // running one and still tells the page to go on.
    if (gesture_)
        return true;
    // Stored only once it proves active, so a gesture_ that is not null always means a gesture in
    // progress; the methods below rely on that. An inactive one is destroyed on return.
    auto gesture = std::make_unique<ViewGesture>(session_);
    if (!gesture->active())
        return false;
    gesture_ = std::move(gesture);
    return true;
}

// Until gestureBegin() has returned true, drags, moves and pinches are dropped without a word.
void WebSession::gestureDrag(float dx, float dy)
{
    if (gesture_)
        gesture_->Drag(dx, dy);
}

void WebSession::gestureMove(float dx, float dy)
{
    if (gesture_)
        gesture_->Move(dx, dy);
}

void WebSession::gesturePinch(double factor, float x, float y)
{
    if (gesture_)
        gesture_->Pinch(factor, x, y);
}

WebRun* WebSession::gestureEnd()
{
    if (!gesture_)
        return nullptr;
    // Moved to a local so that gesture_ is already empty while End() runs: a call that comes back
    // in from the page meanwhile finds no gesture in progress. The ViewGesture itself lives until
    // this function returns, past the wrapping of its run.
    std::unique_ptr<ViewGesture> gesture = std::move(gesture_);
    std::unique_ptr<Run> end = gesture->End();
    if (!end)
        return nullptr;
    return Wrap(std::move(end));
}

bool WebSession::scaleViewAbout(double factor, float x, float y)
{
    return ScaleViewAbout(session_, factor, x, y);
}

bool WebSession::acting() const
{
    return session_.lesson().acting();
}

void WebSession::forgetHistory()
{
    session_.lesson().ForgetHistory();
}

std::u16string WebSession::figureName() const
{
    return session_.figureName();
}

namespace {

// The page's fonts for an SVG document.
rt::SvgFonts PageSvgFonts(const val& page)
{
    // page is captured by value, so the returned function may outlive the argument. The page
    // answers a family, points and bold with the font it really uses, its size in pixels; the
    // family is turned from UTF-16 into UTF-8 for the document's bytes.
    return [page](const rt::FontDescription& font) {
        const val chosen = page.call<val>("svgFont", font.family, font.points, font.bold);
        return rt::SvgFont{rt::Utf8(chosen["family"].as<std::u16string>()), chosen["pixels"].as<double>(),
                           chosen["bold"].as<bool>()};
    };
}

} // namespace

val WebSession::svgPicture()
{
    // The drawing area from row 72, over the panel's last row, as on the desktop.
    const std::vector<rt::SvgPart> parts = {{&session_.reportPanel(), 0, 0}, {&session_.drawingArea(), 0, 72}};
    bytes_ = rt::SvgPicture(324, 371, parts, PageSvgFonts(page_));
    return val(emscripten::typed_memory_view(bytes_.size(), reinterpret_cast<const uint8_t*>(bytes_.data())));
}

val WebSession::worksheetSvg(const val& options)
{
    WorksheetOptions chosen;
    chosen.title = options["title"].as<std::u16string>();
    chosen.landscape = options["landscape"].as<bool>();
    chosen.grid = options["grid"].as<bool>();
    chosen.panel = options["panel"].as<bool>();
    chosen.blankGrid = options["blankGrid"].as<bool>();
    chosen.decimals = session_.lesson().decimals();
    // The worksheet gets text services of its own, whose caches start empty and end with this
    // call. One figure goes in and only the first page is used, so ComposeWorksheet() must return
    // at least one.
    const std::vector<WorksheetPage> pages =
        ComposeWorksheet({WorksheetFigureOf(session_)}, chosen, std::make_shared<WebTextServices>(page_));
    bytes_ = WorksheetSvg(pages.front(), PageSvgFonts(page_));
    return val(emscripten::typed_memory_view(bytes_.size(), reinterpret_cast<const uint8_t*>(bytes_.data())));
}

std::u16string WebSession::wire() const
{
    return session_.program().figure.wire;
}

val WebSession::figureFileBytes()
{
    bytes_ = FigureFileBytes(session_.program().figure);
    return val(emscripten::typed_memory_view(bytes_.size(), reinterpret_cast<const uint8_t*>(bytes_.data())));
}

// The observer methods call the page synchronously from inside the core call that raised them, so
// the page's handler runs before that call goes on.
void WebSession::PointerChanged(bool busy)
{
    page_.call<void>("pointer", busy);
}

void WebSession::FigureDrawn()
{
    page_.call<void>("figureDrawn");
}

void WebSession::DisplayModeChosen(int mode)
{
    page_.call<void>("displayModeChosen", mode);
}

// The argument is not used: the page gets the switches as the program state holds them now, so the
// state must already be put back when this is called.
void WebSession::SwitchesPutBack(const DisplaySwitches&)
{
    page_.call<void>("switchesPutBack", switches());
}

// The record's events share one page method and are told apart by a word. It is wrapped in
// std::string because embind does not take a bare character pointer as a JavaScript string.
void WebSession::PositionAdded()
{
    page_.call<void>("recordChanged", std::string("added"));
}

void WebSession::LastPositionChanged()
{
    page_.call<void>("recordChanged", std::string("last"));
}

void WebSession::RecordReplaced()
{
    page_.call<void>("recordChanged", std::string("replaced"));
}

void WebSession::ActionStarting()
{
    page_.call<void>("recordChanged", std::string("action"));
}

void WebSession::HistoryChanged()
{
    page_.call<void>("historyChanged");
}

// The new number is not sent; the page can ask decimals() for it and fetch the rows again.
void WebSession::DecimalsChanged(int)
{
    page_.call<void>("recordChanged", std::string("decimals"));
}
