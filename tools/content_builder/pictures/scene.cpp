/*
 * Interprets a small line-based language and builds a Scene from it. ReadLine looks at the first
 * word of a line: definitions, colours and groups go into maps, facts about objects into the
 * catalog, and drawing lines add SVG to _svg. A line of spots first closes the pending SVG as a
 * layer, so the order of the lines is the order from back to front. The files share one reader, so
 * a later file sees the props, colours and groups of earlier ones. Finish must come last, because
 * it closes the final backdrop layer and then reuses _svg to draw the objects.
 */
#include "content_builder/pictures/scene.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "content_builder/core/error.h"
#include "content_builder/pictures/expression.h"

namespace keeneye::builder::pictures {
namespace {

constexpr int kDeepestCall = 32;
constexpr std::string_view kRestMark = "...";

/// Takes what stands before the first `separator` off the front of `text`, and the spaces after it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without the separator, the whole text is the head and nothing is left. With ',' as
    // separator, "60,120" gives "60" and leaves "120", while "140" gives "140" and leaves an empty
    // text.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return head;
}

std::string_view TakeWord(std::string_view& text) {
    if (text.empty()) Fail("the line ends too soon");
    return TakeUntil(text, ' ');
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // The loop runs at least once, so an empty text fails in TakeWord and callers may use the
    // first word without a check.
    do words.emplace_back(TakeWord(text));
    while (!text.empty());
    return words;
}

std::optional<Pose> PoseCalled(std::string_view word) {
    if (word == "stand") return Pose::Stand;
    if (word == "perch") return Pose::Perch;
    if (word == "swim") return Pose::Swim;
    if (word == "hang") return Pose::Hang;
    if (word == "float") return Pose::Float;
    return {};
}

// Text is a view into the SceneFile, and prop bodies keep such lines until Finish, so the files
// must outlive the reader.
struct Line {
    std::string Place;
    std::string_view Text;
};

/// A named piece of drawing, or an object.
struct Prop {
    std::vector<std::string> Parameters;
    std::vector<Line> Body;
    bool IsObject = false;
};

class SceneReader {
public:
    explicit SceneReader(size_t palette) : _palette(palette) {}

    void Read(const SceneFile& file) {
        std::string_view text = file.Text;
        for (int number = 1; !text.empty(); ++number) {
            // TakeUntil also drops the spaces after the line break, so the next line may be
            // indented. Blank lines and comments still count towards the number.
            const Line line{fmt::format("{}:{}", file.Place, number), TakeUntil(text, '\n')};
            if (!line.Text.empty() && !line.Text.starts_with("//")) At(line, [&] { ReadLine(line); });
        }
        if (_open) Fail("{}: an \"end\" is missing", file.Place);
    }

    Scene Finish() {
        EndBackdropLayer();
        for (const auto& [name, prop] : _props) {
            if (!prop.IsObject) continue;
            // Objects wait until every file is read, so they see the final colours and may use
            // props defined after them. Their parameters and `id` are not bound here, since that
            // happens in Bind.
            for (const Line& line : prop.Body) At(line, [&] { Draw(line.Text, _colors, 0); });
            _scene.Objects.Drawings[name] = std::exchange(_svg, {});
        }
        return std::move(_scene);
    }

private:
    static void At(const Line& line, auto action) {
        try {
            action();
        } catch (const std::runtime_error& error) {
            Fail("{}: {}", line.Place, error.what());
        }
    }

    void ReadLine(const Line& line) {
        std::string_view rest = line.Text;
        const std::string_view verb = TakeWord(rest);
        if (_open && verb == "end") {
            _open = nullptr;
        } else if (_open) {
            // The body is kept as it stands and runs only through Draw, so it can hold markup,
            // loops and calls of props, but no spots, colours or definitions. Its mistakes show up
            // when it is drawn.
            _open->Body.push_back(line);
        } else if (verb == "define" || verb == "object") {
            const std::vector<std::string> words = Words(rest);
            if (_props.contains(words[0])) Fail("\"{}\" is defined twice", words[0]);
            // A std::map does not move its elements, so the pointer stays good until "end" clears
            // it.
            _open = &(_props[words[0]] = {{words.begin() + 1, words.end()}, {}, verb == "object"});
        } else if (verb == "colors") {
            const std::string name(TakeWord(rest));
            const std::vector<std::string> colors = Words(rest);
            // Palette 4 with three colours picks index 4 % 3 = 1, the second. The right side is
            // evaluated first, so it sees the colours set so far and the old value of this name.
            _colors[name] = Evaluate(colors[_palette % colors.size()], _colors);
        } else if (verb == "group") {
            const std::string name(TakeWord(rest));
            _groups[name] = ReadChoices(Words(rest));
        } else if (std::set<std::string>* names = ListCalled(verb)) {
            for (const std::string& name : Words(rest)) names->insert(name);
        } else if (verb == "rests") {
            const double degrees = EvaluateNumber(TakeWord(rest), {});
            for (const std::string& name : Words(rest)) _scene.Objects.RestingTurns[name] = degrees;
        } else if (verb == "twins") {
            const std::string first(TakeWord(rest)), second(TakeWord(rest));
            _scene.Objects.Twins[first] = second;
            _scene.Objects.Twins[second] = first;
        } else if (verb == "fixed" || PoseCalled(verb)) {
            // ReadSpots reads the pose itself, so it gets the text after "fixed", or else the
            // whole line with the pose still in front.
            ReadSpots(verb == "fixed" ? rest : line.Text, {.IsFixed = verb == "fixed", .Place = line.Place});
        } else {
            Draw(line.Text, _colors, 0);
        }
    }

    /// Each word is "object" or "@group", with or without "*share".
    std::vector<Choice> ReadChoices(const std::vector<std::string>& words) const {
        std::vector<Choice> choices;
        for (std::string_view word : words) {
            const std::string name(TakeUntil(word, '*'));
            const double share = word.empty() ? 1 : EvaluateNumber(word, {});
            if (!name.starts_with('@')) {
                choices.push_back({name, share});
                continue;
            }
            const auto group = _groups.find(name.substr(1));
            if (group == _groups.end()) Fail("there is no group \"{}\"", name);
            // Groups are copied in flat, so a group must be defined before its use, and changing
            // it later does not alter earlier choices. If "cups" holds "mug*0.5 glass", then
            // "@cups*2" gives mug a share of 1 and glass a share of 2.
            for (const Choice& member : group->second) choices.push_back({member.Object, member.Share * share});
        }
        return choices;
    }

    /// "stand 56 teapot|@cups 60,120 140": a place without a y keeps the one before.
    /// Null when the verb does not begin a list of objects.
    std::set<std::string>* ListCalled(std::string_view verb) {
        if (verb == "paintable") return &_scene.Objects.Paintable;
        if (verb == "facing") return &_scene.Objects.Facing;
        return verb == "unmirrored" ? &_scene.Objects.Unmirrored : nullptr;
    }

    void ReadSpots(std::string_view text, Spot spot) {
        const auto pose = PoseCalled(TakeWord(text));
        if (!pose) Fail("expected stand, perch, swim, hang or float");
        spot.How = *pose;
        spot.Size = EvaluateNumber(TakeWord(text), {});
        std::vector<std::string> choices;
        for (std::string_view list = TakeWord(text); !list.empty();) choices.emplace_back(TakeUntil(list, '|'));
        spot.Choices = ReadChoices(choices);

        EndBackdropLayer();
        const std::vector<std::string> places = Words(text);
        // The loop reuses one spot, so a place without a y takes the previous Y. The first place
        // has none to take, and must bring its own.
        if (places[0].find(',') == std::string::npos) Fail("expected x,y in \"{}\"", places[0]);
        for (std::string_view place : places) {
            spot.X = EvaluateNumber(TakeUntil(place, ','), {});
            if (!place.empty()) spot.Y = EvaluateNumber(place, {});
            _scene.Layers.emplace_back(spot);
        }
    }

    void EndBackdropLayer() {
        // Nothing is added when no SVG is pending, so spots in a row do not get empty layers
        // between them.
        if (!_svg.empty()) _scene.Layers.emplace_back(std::exchange(_svg, {}));
    }

    void Draw(std::string_view text, const Variables& variables, int depth) {
        if (text.starts_with('<')) {
            _svg += Interpolate(text, variables);
            return;
        }
        const std::string verb(TakeWord(text));
        if (verb == "for") {
            // A copy keeps the counter inside the loop, where it hides a variable of the same
            // name.
            Variables inner = variables;
            Value& counter = inner[std::string(TakeWord(text))];
            // The count is cut to a whole number, and zero or less draws nothing. What follows may
            // be another loop: "for i 3 for j 2 leaf" draws six leaves.
            const int count = int(EvaluateNumber(TakeWord(text), variables));
            for (int index = 0; index < count; ++index) {
                counter = double(index);
                Draw(text, inner, depth);
            }
            return;
        }
        const auto prop = _props.find(verb);
        if (prop == _props.end()) Fail("\"{}\" is not defined", verb);
        // Only calls of props deepen the count, not loops. Thirty-two nested calls pass and the
        // thirty-third fails, before endless recursion can exhaust the stack.
        if (depth == kDeepestCall) Fail("\"{}\" draws itself", verb);
        const Variables arguments = Bind(prop->second, text, variables);
        for (const Line& line : prop->second.Body) Draw(line.Text, arguments, depth + 1);
    }

    /// What a prop sees: the colours, its parameters, and an `id` that no other call has.
    Variables Bind(const Prop& prop, std::string_view arguments, const Variables& caller) {
        // The caller's own variables are left out, so a loop counter reaches a prop only as an
        // argument.
        Variables bound = _colors;
        bound["id"] = double(++_calls);
        for (std::string_view parameter : prop.Parameters) {
            if (parameter.ends_with(kRestMark)) {
                parameter.remove_suffix(kRestMark.size());
                // A rest parameter takes the remaining arguments as one text, spaces included, and
                // leaves nothing for parameters after it.
                bound[std::string(parameter)] = Interpolate(std::exchange(arguments, {}), caller);
                continue;
            }
            const std::string name(TakeUntil(parameter, '='));
            if (arguments.empty() && parameter.empty()) Fail("\"{}\" is not given", name);
            // Arguments are evaluated with the caller's variables, but defaults with what is bound
            // so far, so a default may use earlier parameters. With parameters "color size=10",
            // one argument leaves size at 10, two set both, and a third fails below.
            Value value = arguments.empty() ? Evaluate(parameter, bound) : Evaluate(TakeWord(arguments), caller);
            bound[name] = std::move(value);
        }
        if (!arguments.empty()) Fail("\"{}\" is too much", arguments);
        return bound;
    }

    size_t _palette;
    Scene _scene;
    Variables _colors;
    std::map<std::string, Prop> _props;
    std::map<std::string, std::vector<Choice>> _groups;
    Prop* _open = nullptr;
    std::string _svg;
    int _calls = 0;
};

}  // namespace

Scene ReadScene(const std::vector<SceneFile>& files, size_t palette) {
    SceneReader reader(palette);
    for (const SceneFile& file : files) reader.Read(file);
    return reader.Finish();
}

}  // namespace keeneye::builder::pictures
