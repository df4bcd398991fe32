// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The windows' captions where prose outside the tables names them, taken
// from the tables, so that a caption is written once.
//
//   fill-captions IN OUT          writes IN to OUT with every {{W}}, {{W c}} and
//                                 {{W c n}} replaced by the caption: of window
//                                 W, of its control c, of page n (from 1) of
//                                 its tab control c (the build fills the
//                                 manual pages and the metainfo so)
//   fill-captions --check FILE..  each quote “…” or **…** followed by
//                                 <!--W c--> (the README's, which the page
//                                 shows as it is) must be that caption, and a
//                                 quote of a caption must say whose it is
//   fill-captions --update FILE.. rewrites such quotes to the captions
//
// A label's caption is named without its closing colon. A marker that names
// no window, control or page stops it, naming the file and the line.

#include "tools/TextFile.h"
#include "ui/windows/Windows.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ui::ControlDef;
using ui::WindowDef;

std::string_view WithoutColon(std::string_view caption) {
    for (std::string_view colon : {":", "："})
        if (caption.ends_with(colon))
            caption.remove_suffix(colon.size());
    return caption;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// The caption a marker's words name, or nothing when they name none.
std::optional<std::string> CaptionOf(std::string_view marker) {
    const std::vector<std::string_view> words = Words(marker);
    if (words.empty() || words.size() > 3)
        return std::nullopt;
    for (const WindowDef* window : ui::windows::All()) {
        if (window->name != words[0])
            continue;
        if (words.size() == 1)
            return std::string(window->caption);
        for (const ControlDef& row : window->controls) {
            if (row.name != words[1])
                continue;
            if (words.size() == 2)
                return row.caption.empty() ? std::nullopt
                                           : std::optional(std::string(WithoutColon(row.caption)));
            // A page of a tab control: its title among those joined by '|'.
            std::size_t page = 0;
            for (const char c : words[2]) {
                if (c < '0' || c > '9' || page > 99)
                    return std::nullopt;
                page = page * 10 + static_cast<std::size_t>(c - '0');
            }
            std::string_view titles = row.caption;
            for (std::size_t at = 1; at < page; ++at) {
                const std::size_t bar = titles.find('|');
                if (bar == std::string_view::npos)
                    return std::nullopt;
                titles.remove_prefix(bar + 1);
            }
            if (page == 0 || row.kind != ui::Kind::TabControl)
                return std::nullopt;
            return std::string(titles.substr(0, titles.find('|')));
        }
    }
    return std::nullopt;
}

// Every caption a quote might name: of each window, control and page.
std::set<std::string> AllCaptions() {
    std::set<std::string> captions;
    for (const WindowDef* window : ui::windows::All()) {
        captions.emplace(window->caption);
        for (const ControlDef& row : window->controls) {
            if (row.kind == ui::Kind::TabControl) {
                std::string_view titles = row.caption;
                for (std::size_t bar; (bar = titles.find('|')) != std::string_view::npos;
                     titles.remove_prefix(bar + 1))
                    captions.emplace(titles.substr(0, bar));
                captions.emplace(titles);
            } else if (!row.caption.empty() && row.fit != ui::Fit::CellGrid) {
                captions.emplace(WithoutColon(row.caption));
            }
        }
    }
    return captions;
}

struct Failure {
    bool any = false;
    void operator()(const std::string& file, std::size_t line, const std::string& what) {
        std::fprintf(stderr, "%s:%zu: %s\n", file.c_str(), line, what.c_str());
        any = true;
    }
};

std::size_t LineAt(std::string_view text, std::size_t at) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i)
        line += text[i] == '\n' ? 1U : 0U;
    return line;
}

bool Read(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && in.is_open();
}

// {{...}} markers replaced by their captions.
int Fill(const std::string& in, const std::string& out) {
    std::string text;
    if (!Read(in, text)) {
        std::fprintf(stderr, "fill-captions: cannot read %s\n", in.c_str());
        return 1;
    }
    Failure fail;
    std::string filled;
    std::size_t from = 0;
    for (std::size_t open; (open = text.find("{{", from)) != std::string::npos;) {
        const std::size_t close = text.find("}}", open);
        if (close == std::string::npos) {
            fail(in, LineAt(text, open), "a {{ without its }}");
            break;
        }
        const std::string_view marker = std::string_view(text).substr(open + 2, close - open - 2);
        const std::optional<std::string> caption = CaptionOf(marker);
        if (!caption)
            fail(in, LineAt(text, open),
                 "{{" + std::string(marker) + "}} names no window, control or page with a caption");
        filled += text.substr(from, open - from) + caption.value_or("");
        from = close + 2;
    }
    filled += text.substr(std::min(from, text.size()));
    if (fail.any)
        return 1;
    return tools::WriteTextFile(out.c_str(), filled, "fill-captions") ? 0 : 1;
}

// A quote in the README's way: “text” or **text**.
struct Quote {
    std::size_t start, end; // of the text between the marks
};

constexpr std::string_view OpenQuote = "“", CloseQuote = "”", Bold = "**";

// The quote that ends right at `at`, if any.
std::optional<Quote> QuoteEndingAt(std::string_view text, std::size_t at) {
    for (const auto& [open, close] : {std::pair(OpenQuote, CloseQuote), std::pair(Bold, Bold)}) {
        if (at < close.size() || text.substr(at - close.size(), close.size()) != close)
            continue;
        const std::size_t end = at - close.size();
        const std::size_t start = text.rfind(open, end == 0 ? 0 : end - 1);
        if (start == std::string_view::npos || start + open.size() > end)
            continue;
        const std::string_view inside = text.substr(start + open.size(), end - start - open.size());
        if (inside.find('\n') != std::string_view::npos)
            continue;
        return Quote{start + open.size(), end};
    }
    return std::nullopt;
}

std::string StaleQuote(const std::string& quoted, const std::string& marker,
                       const std::string& caption) {
    return "quotes “" + quoted + "” as the caption of " + marker + ", which is now “" + caption +
           "”: cmake --build <build tree> --target update-form-records rewrites the quote";
}

// Checks, or rewrites, every marked quote of the file; and finds each quote
// “…” of a caption that does not say whose it is.
void CheckQuotes(const std::string& path, bool update, Failure& fail) {
    std::string text;
    if (!Read(path, text)) {
        fail(path, 0, "cannot be read");
        return;
    }
    struct Rewrite {
        Quote quote;
        std::string caption;
    };
    std::vector<Rewrite> rewrites;
    std::set<std::size_t> marked; // where the marked quotes end
    constexpr std::string_view commentOpen = "<!--", commentClose = "-->";
    std::size_t close = 0;
    for (std::size_t open = 0; (open = text.find(commentOpen, open)) != std::string::npos;
         open = close + commentClose.size()) {
        close = text.find(commentClose, open);
        if (close == std::string::npos)
            break;
        const std::optional<Quote> quote = QuoteEndingAt(text, open);
        if (!quote)
            continue; // a comment of another kind
        marked.insert(open);
        const std::string marker =
            text.substr(open + commentOpen.size(), close - open - commentOpen.size());
        const std::optional<std::string> caption = CaptionOf(marker);
        if (!caption) {
            fail(path, LineAt(text, open),
                 "<!--" + marker + "--> names no window, control or page with a caption");
            continue;
        }
        const std::string quoted = text.substr(quote->start, quote->end - quote->start);
        if (quoted == *caption)
            continue;
        if (update)
            rewrites.push_back({*quote, *caption});
        else
            fail(path, LineAt(text, open), StaleQuote(quoted, marker, *caption));
    }
    if (update) {
        std::string rewritten;
        std::size_t from = 0;
        for (const Rewrite& rewrite : rewrites) {
            rewritten.append(text, from, rewrite.quote.start - from);
            rewritten += rewrite.caption;
            from = rewrite.quote.end;
        }
        rewritten.append(text, from);
        if (!rewrites.empty() && !tools::WriteTextFile(path.c_str(), rewritten, "fill-captions")) {
            fail.any = true;
            return;
        }
        for (const Rewrite& rewrite : rewrites)
            std::printf("%s: now quotes “%s”\n", path.c_str(), rewrite.caption.c_str());
        return;
    }
    const std::set<std::string> captions = AllCaptions();
    for (std::size_t end = 0; (end = text.find(CloseQuote, end)) != std::string::npos;) {
        end += CloseQuote.size();
        const std::optional<Quote> quote = QuoteEndingAt(text, end);
        if (!quote || marked.contains(end))
            continue;
        const std::string quoted = text.substr(quote->start, quote->end - quote->start);
        if (captions.contains(quoted))
            fail(path, LineAt(text, end),
                 "quotes the caption “" + quoted +
                     "” without saying whose: follow the quote with <!--Window control-->");
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && !args[0].starts_with("--"))
        return Fill(args[0], args[1]);
    if (args.size() >= 2 && (args[0] == "--check" || args[0] == "--update")) {
        Failure fail;
        for (std::size_t at = 1; at < args.size(); ++at)
            CheckQuotes(args[at], args[0] == "--update", fail);
        return fail.any ? 1 : 0;
    }
    std::fprintf(stderr, "usage: fill-captions IN OUT | --check FILE... | --update FILE...\n");
    return 2;
}
