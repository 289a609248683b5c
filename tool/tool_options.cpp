/*
 * Turns the arguments after the program name into ToolOptions. The first argument must name a
 * command in a fixed table, which also fixes how many files that command takes. Later arguments
 * that start with "--" are options, and the rest are files. A value follows an "=" or is the next
 * argument, and a bare "--" makes every later argument a file. Each option is accepted only for
 * its commands and is range-checked. The first fault returns a usage error with no options, while
 * a help flag anywhere overrides all of this.
 */
#include "tool/tool_options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "objfile/opened_document.h"

namespace tv::tool {

namespace {

struct CommandShape {
    std::string_view name;
    Command command;
    size_t files;  // how many file arguments
};

// The first argument is matched against these names exactly. The file count is compared only after
// all options have been read.
constexpr CommandShape kCommands[] = {
    {"info", Command::Info, 1},     {"convert", Command::Convert, 2},
    {"export", Command::Export, 2}, {"measure", Command::Measure, 1},
    {"render", Command::Render, 2},
};

// Accepts only a whole decimal number that fills the text and lies in [min, max]. from_chars takes
// a leading minus but no plus sign or spaces, so "+5" and " 5" fail, as does a value that
// overflows int.
std::optional<int> parseInt(std::string_view text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// A number from 0 (or from just above it) up to `max`.
std::optional<double> parseNumber(std::string_view text, double max, bool zero_allowed) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // With zero_allowed, 0 passes, so "--wall 0" means no wall. Otherwise the value must be
    // strictly positive, so "--scale 0" fails.
    const bool low_enough = zero_allowed ? value >= 0.0 : value > 0.0;
    // The negated test also rejects NaN, since every comparison with NaN is false. from_chars
    // accepts "nan" and "inf", and inf then fails the max test.
    if (text.empty() || ec != std::errc() || ptr != end || !(low_enough && value <= max)) {
        return std::nullopt;
    }
    // Adding 0.0 turns an accepted "-0" (parsed as -0.0, which passes >= 0.0) into +0.0.
    return value + 0.0;
}

ParsedCommandLine usageError(std::string error) {
    return {std::nullopt, std::move(error)};
}

// Applies one option of the command; returns an error text, empty when it was accepted.
std::string applyOption(ToolOptions& options, std::string_view name, std::string_view value) {
    // The solid's options, which measuring takes as exporting does.
    const bool turns_solid =
        options.command == Command::Export || options.command == Command::Measure;
    const bool is_render = options.command == Command::Render;
    // An option that belongs to another command falls through to the unknown-option error; for
    // example, --size given to export.
    if (turns_solid && name == "--segments") {
        options.segments = parseInt(value, kSegmentsRange.min, kSegmentsRange.max);
        return options.segments ? "" : "--segments takes a whole number from 3 to 999";
    }
    if (turns_solid && name == "--scale") {
        options.scale = parseNumber(value, kMaxScale, false);
        return options.scale ? "" : "--scale takes a number of millimetres above 0, up to 1000000";
    }
    if (turns_solid && name == "--wall") {
        const std::optional<double> wall = parseNumber(value, kMaxWall, true);
        // wall is a plain double, so a bad value stores 0 here, but the returned error ends
        // parsing anyway.
        options.wall = wall.value_or(0.0);
        return wall ? "" : "--wall takes a number of millimetres from 0 to 10000";
    }
    if (is_render && name == "--size") {
        // Splits at the first x or X. "800x600" gives 800 and 600. "800" and "800x" fail, and
        // "3x3x3" fails because "3x3" is not a whole number.
        const size_t x = value.find_first_of("xX");
        const std::optional<int> w =
            x == std::string_view::npos
                ? std::nullopt
                : parseInt(value.substr(0, x), kMinImageSide, kMaxImageSide);
        const std::optional<int> h =
            w ? parseInt(value.substr(x + 1), kMinImageSide, kMaxImageSide) : std::nullopt;
        if (!h) {
            return "--size takes WIDTHxHEIGHT, each from 3 to 16384";
        }
        options.width = *w;
        options.height = *h;
        return "";
    }
    if (is_render && name == "--mode") {
        options.display_mode = parseInt(value, 0, 3);
        return options.display_mode ? "" : "--mode takes 0, 1, 2 or 3";
    }
    if (is_render && name == "--frames") {
        options.frames = parseInt(value, 1, kMaxFrames);
        return options.frames ? "" : "--frames takes a whole number from 1 to 100000";
    }
    return "unknown option " + std::string(name);
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    // This is checked before anything else, so "info --help" or even "bogus -h" yields help. An -h
    // placed after "--" still counts.
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        return {ToolOptions{}, ""};
    }
    if (args.empty()) {
        return usageError("no command given");
    }
    const auto shape = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const CommandShape& c) { return c.name == args[0]; });
    if (shape == std::end(kCommands)) {
        return usageError("unknown command " + args[0]);
    }
    ToolOptions options;
    options.command = shape->command;

    std::vector<std::string> files;
    bool options_ended = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An argument without a leading "--", such as "-" or "-x", is taken as a file.
        if (options_ended || arg.size() < 2 || arg.substr(0, 2) != "--") {
            files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        std::string_view name = arg;
        std::string_view value;
        // "--scale=2" splits at the first "=", so the value may itself contain "=". "--scale 2"
        // instead takes the next argument, even if that one starts with "--".
        if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return usageError(std::string(arg) + " needs a value");
        }
        if (std::string error = applyOption(options, name, value); !error.empty()) {
            return usageError(std::move(error));
        }
    }
    // Files are counted after all options, so files and options may be mixed in any order.
    if (files.size() != shape->files) {
        return usageError(std::string(shape->name) + " takes " +
                          (shape->files == 1 ? "one file" : "two files"));
    }
    // files holds at least one entry here, because every command in the table takes one or two.
    options.input = files[0];
    if (files.size() > 1) {
        options.output = files[1];
    }
    if (options.command == Command::Export) {
        // Only export needs a format, which meshFormatOfName picks from the output name; render's
        // output name is not checked here.
        const std::optional<MeshFormat> format = meshFormatOfName(options.output);
        if (!format) {
            return usageError("the export file must end in .stl, .3mf, .obj or .glb");
        }
        options.mesh_format = *format;
    }
    return {std::move(options), ""};
}

const char* usageText() {
    return "Usage: torvelle-tool COMMAND ARGUMENTS\n"
           "\n"
           "  info FILE\n"
           "      Check FILE as the editor's Open does and print the document as JSON.\n"
           "  convert IN OUT\n"
           "      Write IN (current or DOS format) as a current-format object file OUT.\n"
           "  export IN OUT [--segments N] [--scale MM_PER_UNIT] [--wall MM]\n"
           "      Write the solid as binary STL (OUT ending .stl), 3MF (.3mf), Wavefront\n"
           "      OBJ (.obj) or binary glTF (.glb), turned in N steps (3..999; default: the\n"
           "      document's). The region the profile's loops enclose (even-odd: a loop in\n"
           "      a loop is a hole) is turned into closed shells. --wall makes walls MM\n"
           "      thick of the strokes that enclose nothing; without it STL and 3MF leave\n"
           "      them out, OBJ and glTF keep them as surfaces. STL and 3MF are in\n"
           "      millimetres, 50 per profile unit by default, standing upright on z = 0\n"
           "      with the axis as +Z; glTF the same in metres with the axis as +Y; OBJ\n"
           "      keeps the view's coordinates, in profile units by default. What the\n"
           "      export changed or left out is told on standard error.\n"
           "  measure IN [--segments N] [--scale MM_PER_UNIT] [--wall MM]\n"
           "      Print the measures of the solid export writes to STL (the same steps,\n"
           "      scale and walls) as JSON: sizes, volumes, areas, facet deviation, the\n"
           "      thinnest wall and export's warnings.\n"
           "  render IN OUT.png [--size WxH] [--mode 0..3] [--frames N]\n"
           "      Draw the document as the editor's 3D view does and write the last frame as\n"
           "      PNG (default size 640x480; mode 0 wire frame, 1 solid, 2 flat, 3 smooth;\n"
           "      default: the document's). With --frames, draw N frames and print\n"
           "      frame_ms=<mean milliseconds per frame>. Needs a display (Xvfb will do).\n"
           "  --help\n"
           "      Print this text.\n"
           "\n"
           "Exit status: 0 success, 1 a file was refused or could not be written (or an\n"
           "export had nothing to write), 2 usage error.\n";
}

}  // namespace tv::tool
