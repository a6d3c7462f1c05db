/*
 * Gathers the development tools under one program, a subcommand for each. The Add functions only
 * declare options and a callback; the chosen callback runs while the command line is being parsed,
 * once its options are filled in. They share one DriverOptions and one success flag, both owned by
 * main, which turns the flag into the exit status after parsing.
 */
#include <iostream>

#include "Apps/CommandLine.h"
#include "Base/Text.h"
#include "Dev/Bench.h"
#include "Dev/Gallery.h"
#include "Dev/Monkey.h"
#include "Dev/Scripts.h"

using namespace Zorvala;

namespace {

// The window size is written only after both sides pass the check, so without --size the options
// keep the size they had.
void AddSizeOption(CLI::App& command, DriverOptions& options) {
    const auto parse = [&options](const std::string& size) {
        constexpr int kSmallest = 90, kLargest = 4096;
        const auto sides = Split(size, 'x');
        const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
        // The count is checked as well as the sides: "540" alone is both front and back and would
        // pass as 540x540. A side that is no number becomes 0 and fails the lower bound.
        if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
            throw CLI::ValidationError("--size", "give it in pixels, as in 540x960");
        }
        options.Window.Width = width;
        options.Window.Height = height;
    };
    command.add_option_function<std::string>("--size", parse, "The size of the pictures (540x960)")->type_name("WxH");
}

// The pages and the shard are held by shared pointers because parsing starts after this function
// has returned; the callback's copies keep them alive until then. The other Add functions do the
// same with their own values.
void AddGallery(CLI::App& app, DriverOptions& options, bool& succeeded) {
    auto pages = std::make_shared<std::vector<std::string>>();
    auto shard = std::make_shared<std::pair<size_t, size_t>>(0, 1);
    CLI::App* command = app.add_subcommand("gallery", "Draws every page, filled from a prepared account");
    command->add_option("--out", options.Shots, "The folder for the pictures")->required();
    command->add_option("pages", *pages, "Only these page classes");
    command->add_option("--shard", *shard, "Only every Nth page, starting with the Kth from 0")->type_name("K N");
    AddSizeOption(*command, options);
    command->callback([=, &options, &succeeded] {
        std::vector<std::string> chosen;
        const auto all = pages->empty() ? RegisteredPages() : *pages;
        // With "1 3" and eight pages this takes those at 1, 4 and 7, so shards 0, 1 and 2 of 3
        // cover the list without overlap. An N of 0 counts as 1, as a step of 0 would never end; a
        // K past the end chooses nothing.
        for (size_t i = shard->first; i < all.size(); i += std::max<size_t>(shard->second, 1)) chosen.push_back(all[i]);
        succeeded = RenderGallery(chosen, options);
    });
}

void AddOpen(CLI::App& app, DriverOptions& options, bool& succeeded) {
    auto page = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("open", "Opens one page in a window, on the prepared account");
    command->add_option("PageClass", *page, "The page's class")->required();
    command->callback([=, &options, &succeeded] {
        // Thrown while parsing, this is caught by ParseCommandLine like a mistyped option, and
        // CLI11 chooses the exit status.
        if (!GalleryEntries().contains(*page)) throw CLI::ValidationError("There is no page '" + *page + "'");
        succeeded = OpenByHand(*page, options);
    });
}

void AddJourney(CLI::App& app, DriverOptions& options, bool& succeeded) {
    auto name = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("journey", "Plays one scripted journey without a display");
    // Not marked as required, so that --list works alone. Without either, the empty name goes
    // through the lookup below like a given one.
    command->add_option("NAME", *name, "The journey");
    const CLI::Option* list = command->add_flag("--list")->description("Lists the journeys that are tests");
    command->add_option("--shots", options.Shots, "The folder for its pictures");
    command->add_option("--seed", options.Seed, "The seed of the game and of the back end");
    AddSizeOption(*command, options);
    command->callback([=, &options, &succeeded] {
        if (*list) {
            for (const auto& [each, script] : Journeys()) std::cout << each << '\n';
            return;
        }
        // A name in both sets plays the one from Journeys. Long journeys can be played by name
        // although --list leaves them out.
        const auto& journeys = Journeys().contains(*name) ? Journeys() : LongJourneys();
        if (!journeys.contains(*name)) throw CLI::ValidationError("There is no journey '" + *name + "'; try --list");
        succeeded = RunScript(*name, journeys.at(*name), options);
        if (succeeded) std::cout << *name << " passed\n";
    });
}

void AddMonkey(CLI::App& app, DriverOptions& options, bool& succeeded) {
    auto settings = std::make_shared<MonkeyOptions>();
    CLI::App* command = app.add_subcommand("monkey", "Touches at random; the same options repeat the same run");
    command->add_option("--seed", settings->Seed, "Even for a newcomer, odd for a seasoned account")->required();
    command->add_option("--minutes", settings->Minutes, "Of game time")->required()->check(CLI::PositiveNumber);
    command->add_option("--faults", settings->Faults, "The share of requests that go wrong")
        ->check(CLI::Range(0.0, 1.0));
    command->add_flag("--draw", options.Draws, "Decodes pictures as a window does and draws every second, for memory");
    command->callback([=, &options, &succeeded] {
        // The driver gets the monkey's seed too, since a run repeats only if the game and its back
        // end start from the same one as the touches.
        options.Seed = settings->Seed;
        const Script play = [&](Driver& game) {
            Monkey monkey(game, *settings);
            monkey.Play();
            const std::vector<std::string> pages(monkey.PagesReached().begin(), monkey.PagesReached().end());
            std::cout << "reached " << pages.size() << " pages: " << Join(pages, " ") << '\n';
        };
        succeeded = RunScript("monkey-" + std::to_string(settings->Seed), play, options);
        if (!succeeded) {
            std::cerr << "  to repeat: zorvala-dev monkey --seed " << settings->Seed << " --minutes "
                      << settings->Minutes << " --faults " << settings->Faults << '\n';
        }
    });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("The tools for working on Zorvala", "zorvala-dev");
    DriverOptions options;
    // Starts as true because a callback may return without setting it, as the listing of journeys
    // does.
    bool succeeded = true;
    // Subcommands inherit fallthrough when they are created, so this comes before they are added.
    // It lets "gallery --verbose" work though the flag belongs to the main command.
    app.require_subcommand(1)->fallthrough();
    app.add_flag("-v,--verbose", options.Verbose, "Prints the game's log");
    AddGallery(app, options, succeeded);
    AddOpen(app, options, succeeded);
    AddJourney(app, options, succeeded);
    AddMonkey(app, options, succeeded);
    const auto benchPages = std::make_shared<std::vector<std::string>>();
    // The callback is set before its option is declared, yet it runs only after parsing and so
    // sees the pages given.
    app.add_subcommand("bench", "Measures the game's speed; use a release build")
        ->callback([&] { succeeded = RunBench(options, *benchPages); })
        ->add_option("pages", *benchPages, "Only the opening of these page classes, to profile it");
    if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
    return succeeded ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "zorvala-dev: " << error.what() << '\n';
    return 1;
}
