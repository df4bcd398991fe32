// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "FormRecord.h"

#include <QAbstractButton>
#include <QCursor>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMovie>
#include <QPalette>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>

namespace formrecord {
namespace {

// Turns a live window into a list of named lines with key and value texts, writes that list as
// text, reads it back, and reports where two lists differ. RecordWindow reads the window itself,
// then walks its controls depth first, asking for each one's holder, page, Tab stop and look.
// Format and Parse are a pair: what Quoted escapes, Tokens must undo, or a record would not
// survive the round trip. Compare matches lines by name and not by position, and Describe turns
// its result into a message for a person.
QString Yes(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Made without blanks, quotes or equals signs, so Quoted writes it bare, as at=100,16.
QString Point(QPoint p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

QString Size(QSize s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// "Left|VCenter": the horizontal part, then the vertical.
QString Alignment(Qt::Alignment alignment) {
    // The order of this table is the order of the names in the record. Qt::AlignCenter carries two
    // flags and reads HCenter|VCenter.
    static const std::pair<Qt::AlignmentFlag, const char*> names[] = {
        {Qt::AlignLeft, "Left"},         {Qt::AlignRight, "Right"},
        {Qt::AlignHCenter, "HCenter"},   {Qt::AlignJustify, "Justify"},
        {Qt::AlignAbsolute, "Absolute"}, {Qt::AlignTop, "Top"},
        {Qt::AlignBottom, "Bottom"},     {Qt::AlignVCenter, "VCenter"},
        {Qt::AlignBaseline, "Baseline"},
    };
    QStringList parts;
    for (const auto& [flag, name] : names)
        if (alignment.testFlag(flag))
            parts.append(QString::fromLatin1(name));
    // A value without any of these flags still gets a word, so the property is never an empty
    // text.
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char('|'));
}

// The window's type and every hint set, by name; bits without a name in hex.
QString WindowFlags(Qt::WindowFlags flags) {
    static const std::pair<Qt::WindowType, const char*> hints[] = {
        {Qt::MSWindowsFixedSizeDialogHint, "MSWindowsFixedSizeDialogHint"},
        {Qt::X11BypassWindowManagerHint, "X11BypassWindowManagerHint"},
        {Qt::FramelessWindowHint, "FramelessWindowHint"},
        {Qt::WindowTitleHint, "WindowTitleHint"},
        {Qt::WindowSystemMenuHint, "WindowSystemMenuHint"},
        {Qt::WindowMinimizeButtonHint, "WindowMinimizeButtonHint"},
        {Qt::WindowMaximizeButtonHint, "WindowMaximizeButtonHint"},
        {Qt::WindowContextHelpButtonHint, "WindowContextHelpButtonHint"},
        {Qt::WindowShadeButtonHint, "WindowShadeButtonHint"},
        {Qt::WindowStaysOnTopHint, "WindowStaysOnTopHint"},
        {Qt::WindowTransparentForInput, "WindowTransparentForInput"},
        {Qt::WindowOverridesSystemGestures, "WindowOverridesSystemGestures"},
        {Qt::WindowDoesNotAcceptFocus, "WindowDoesNotAcceptFocus"},
        {Qt::CustomizeWindowHint, "CustomizeWindowHint"},
        {Qt::WindowStaysOnBottomHint, "WindowStaysOnBottomHint"},
        {Qt::WindowCloseButtonHint, "WindowCloseButtonHint"},
        {Qt::BypassGraphicsProxyWidget, "BypassGraphicsProxyWidget"},
        {Qt::NoDropShadowWindowHint, "NoDropShadowWindowHint"},
        {Qt::WindowFullscreenButtonHint, "WindowFullscreenButtonHint"},
    };
    // Qt's own enum table supplies the type names, so they need no list here.
    const QMetaEnum types = QMetaEnum::fromType<Qt::WindowType>();
    // The type is a number in the masked bits, not a set of flags: Qt::Dialog contains the bit of
    // Qt::Window, so testing bit by bit would call each dialog a window as well. The masked value
    // is therefore looked up as a whole.
    const Qt::WindowType type = static_cast<Qt::WindowType>(int(flags & Qt::WindowType_Mask));
    QStringList parts{QString::fromLatin1(types.valueToKey(static_cast<int>(type)))};
    // Unsigned, because the highest hint uses the top bit. Each hint named below is struck out,
    // and what is left has no name in the table.
    auto rest = static_cast<unsigned>(flags & ~Qt::WindowType_Mask);
    for (const auto& [hint, name] : hints)
        if (flags.testFlag(hint)) {
            parts.append(QString::fromLatin1(name));
            rest &= ~static_cast<unsigned>(hint);
        }
    // Keeps an unlisted hint from being lost: a leftover 0x400000 is written as that number, and a
    // change in it still shows as a difference.
    if (rest != 0)
        parts.append(QStringLiteral("0x%1").arg(rest, 0, 16));
    return parts.join(QLatin1Char('|'));
}

// The face, size and weight that the program asks for.
QString Font(const QFont& font) {
    // QFont gives a pixel size of -1 when the size was set in points, so exactly one unit applies.
    // Writing the unit keeps 12px and 12pt apart.
    const QString size = font.pixelSize() > 0 ? QStringLiteral("%1px").arg(font.pixelSize())
                                              : QStringLiteral("%1pt").arg(font.pointSizeF());
    // Reads like "Face 12px 400". The blanks make Quoted put quotes round it in the file.
    QString text = font.families().join(QLatin1Char(',')) + QLatin1Char(' ') + size +
                   QLatin1Char(' ') + QString::number(font.weight());
    if (font.italic())
        text += QStringLiteral(" italic");
    if (font.underline())
        text += QStringLiteral(" underline");
    return text;
}

QString Cursor(const QWidget& widget) {
    // QWidget::cursor falls back to the parent's cursor, so without this test a control would
    // claim a pointer set on its container. The empty result makes ControlLine leave the property
    // out.
    if (!widget.testAttribute(Qt::WA_SetCursor))
        return {};
    return QString::fromLatin1(
        QMetaEnum::fromType<Qt::CursorShape>().valueToKey(widget.cursor().shape()));
}

// Qt names inner parts of its composite widgets with the prefix qt_, such as the stack inside a
// tab widget. Neither those nor unnamed widgets count as controls here.
bool IsControl(const QWidget& widget) {
    return !widget.objectName().isEmpty() && !widget.objectName().startsWith(QLatin1String("qt_"));
}

// The control or window that holds the widget, past Qt's own parts and pages.
const QWidget* Holder(const QWidget& widget, const QWidget& window) {
    // From a label on a tab page the climb passes the unnamed page and Qt's stack and stops at the
    // tab control; from one in a group box it stops at the box.
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
        if (up == &window || IsControl(*up))
            return up;
    return &window;
}

// The page of a tab control that holds the widget, or -1.
int PageOf(const QWidget& widget, const QWidget* holder) {
    // A control in a group box on a page has the box as its holder, so it gets -1; the box itself
    // carries the page.
    const auto* tabs = qobject_cast<const QTabWidget*>(holder);
    if (!tabs)
        return -1;
    // isAncestorOf finds the widget at any depth below the page, but does not count the page as
    // its own ancestor.
    for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->isAncestorOf(&widget))
            return page;
    return -1;
}

// The widgets that Tab moves through, from the window's first, each as the
// control that holds it: what QWidget::focusNextPrevChild takes.
std::map<const QWidget*, int> TabOrder(const QWidget& window) {
    // A control without an entry is not reached by Tab.
    std::map<const QWidget*, int> order;
    int stop = 0;
    const QWidget* last = nullptr;
    const QWidget* w = &window;
    // The focus chain is a ring through the window, so the walk starts behind the window and ends
    // on coming back to it.
    do {
        // isVisibleTo asks whether the widget would show if the window did, which leaves out
        // hidden controls and those on the pages behind. A widget with a focus proxy is passed
        // over because the proxy takes the focus in its place.
        w = w->nextInFocusChain();
        const bool reached = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                             !w->focusProxy() && w->isVisibleTo(&window) && w->isEnabled();
        // In a do loop, continue goes on to the condition, so meeting the window here still ends
        // the walk.
        if (!reached || w == &window)
            continue;
        // Focus often lands on an inner part: a tab control passes it to its tab bar, whose name
        // starts with qt_, and the stop is then credited to the tab control.
        const QWidget* control = IsControl(*w) ? w : Holder(*w, window);
        // A control with several focusable parts takes one number, that of its first part. Numbers
        // start at 1.
        if (control != last && !order.count(control))
            order.emplace(control, ++stop);
        last = control;
    } while (w != &window);
    return order;
}

// What the control shows as its text: a caption, an edit box's text, a tab
// control's page titles, a picture box's picture.
void AddText(const QWidget& widget, Line& line) {
    // Properties keep the order of these calls, both in the file and in the list of differences.
    // Keys must differ within a line, since PropertyOf stops at the first match.
    const auto add = [&line](const char* key, const QString& value) {
        line.properties.emplace_back(QString::fromLatin1(key), value);
    };
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        add("text", edit->text());
        add("align", Alignment(edit->alignment()));
        // Written only when set, like wrap below, so the usual case adds nothing to the record and
        // a change shows against (none).
        if (edit->isReadOnly())
            add("readonly", Yes(true));
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // A label that plays a movie is recorded by the movie's file name, in place of its text.
        if (const QMovie* movie = label->movie())
            add("picture", movie->fileName());
        else
            add("text", label->text());
        add("align", Alignment(label->alignment()));
        if (label->wordWrap())
            add("wrap", Yes(true));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        add("text", button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        add("text", group->title());
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        QStringList titles;
        for (int page = 0; page < tabs->count(); ++page)
            titles.append(tabs->tabText(page));
        // Joined with the bar that also separates the titles in a tab control's caption.
        add("pages", titles.join(QLatin1Char('|')));
        add("current", QString::number(tabs->currentIndex()));
    }
}

// Builds the line of one control. Keys that apply to few controls are left out where they do not
// hold, and Compare reads a missing key as (none).
Line ControlLine(const QWidget& widget, const QWidget& window,
                 const std::map<const QWidget*, int>& tabOrder) {
    Line line{widget.objectName(), {}};
    const auto add = [&line](const char* key, const QString& value) {
        line.properties.emplace_back(QString::fromLatin1(key), value);
    };
    // One holder serves the name, the page and the position, so the three agree with each other.
    const QWidget* holder = Holder(widget, window);
    add("class", QString::fromLatin1(widget.metaObject()->className()));
    add("in", holder->objectName());
    // Pages count from 0, so 0 is a real page and -1 means none.
    if (const int page = PageOf(widget, holder); page >= 0)
        add("page", QString::number(page));
    // Measured from the holder, as the tables measure: a tab page sits
    // wherever the style puts it.
    add("at", Point(widget.mapTo(holder, QPoint(0, 0))));
    add("size", Size(widget.size()));
    // isHidden tells the control's own state. isVisible would also say no for each control on a
    // page that is not in front.
    add("visible", Yes(!widget.isHidden()));
    AddText(widget, line);
    // The role says which palette entry the widget draws its foreground with, so the colour is
    // looked up where it takes effect. name gives it as #rrggbb.
    add("colour", widget.palette().color(widget.foregroundRole()).name());
    if (qobject_cast<const QLineEdit*>(&widget))
        add("base", widget.palette().color(QPalette::Base).name());
    // The look sets one font for every window; a control's own shows in full.
    add("font", widget.font() == window.font() ? QStringLiteral("window's") : Font(widget.font()));
    if (const QString cursor = Cursor(widget); !cursor.isEmpty())
        add("cursor", cursor);
    if (!widget.isEnabled())
        add("enabled", Yes(false));
    // The number is a place in the window's whole chain, so taking one control out also moves the
    // stops after it.
    if (const auto stop = tabOrder.find(&widget); stop != tabOrder.end())
        add("tab", QString::number(stop->second));
    if (!widget.accessibleName().isEmpty())
        add("accessible", widget.accessibleName());
    return line;
}

// The widgets that the builder puts into the window, a control or a tab
// page: each child but Qt's own parts of a composite widget (qt_…), which
// are Qt's to lay out. An unnamed one is recorded too, by its place.
std::vector<std::pair<const QWidget*, QString>> Placed(const QWidget& parent) {
    // A tab control's pages are children of Qt's inner stack, which the loop below skips by its
    // name, so they are added as holders of their own. Without this, nothing on a page would be
    // recorded.
    std::vector<const QWidget*> holders{&parent};
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&parent))
        for (int page = 0; page < tabs->count(); ++page)
            holders.push_back(tabs->widget(page));
    std::vector<std::pair<const QWidget*, QString>> placed;
    // Counts over all holders of one parent, so two unnamed widgets on different pages of a tab
    // control still get different names.
    int unnamed = 0;
    // Children come in the order Qt keeps them, which follows creation and stacking, so raising a
    // control changes the record's order.
    for (const QWidget* holder : holders)
        for (const QObject* child : holder->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            // Children can also be layouts or actions, which are no widgets, and windows of their
            // own such as dialogs, which do not lie inside this one.
            if (!widget || widget->isWindow() ||
                widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QString name = widget->objectName();
            if (name.isEmpty())
                name = QStringLiteral("(unnamed %1 in %2)").arg(++unnamed).arg(parent.objectName());
            placed.emplace_back(widget, name);
        }
    return placed;
}

// Every widget under the window, each before what it holds.
void RecordControls(const QWidget& window, Record& record) {
    // Worked out once for the whole window, as a stop's number depends on the stops before it.
    const std::map<const QWidget*, int> tabOrder = TabOrder(window);
    std::vector<std::pair<const QWidget*, QString>> pending = Placed(window);
    // pending is a stack taken from its end, so the first child must lie last.
    std::reverse(pending.begin(), pending.end());
    // For SmallWindow in BuiltFormTest.cpp, 分组框1 is taken first and its two children go on top of
    // the waiting 标签1, which gives 分组框1, 编辑框1, 按钮1, 标签1.
    while (!pending.empty()) {
        // A copy, not a reference: pop_back destroys the entry while the widget and name are still
        // needed.
        const auto [widget, name] = pending.back();
        pending.pop_back();
        Line line = ControlLine(*widget, window, tabOrder);
        // ControlLine takes the object name, which is empty for an unnamed widget; Placed has made
        // up a name for that case.
        line.name = name;
        record.push_back(std::move(line));
        std::vector<std::pair<const QWidget*, QString>> held = Placed(*widget);
        pending.insert(pending.end(), held.rbegin(), held.rend());
    }
}

// A value as a token: bare when it is plain, else quoted with C escapes.
QString Quoted(const QString& value) {
    // An empty value is not plain: it is written as a pair of quotes, which Tokens reads back as
    // an empty token, not as nothing.
    const bool plain = !value.isEmpty() && std::none_of(value.begin(), value.end(), [](QChar c) {
        return c.isSpace() || c == u'"' || c == u'\\' || c == u'=' || !c.isPrint();
    });
    if (plain)
        return value;
    QString quoted = QStringLiteral("\"");
    // Line breaks have to be escaped, since Parse cuts the text at them before it looks at quotes.
    // Other unprintable characters stay as they are inside the quotes.
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\')
            quoted += QLatin1Char('\\') + c;
        else if (c == u'\r')
            quoted += QStringLiteral("\\r");
        else if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else if (c == u'\t')
            quoted += QStringLiteral("\\t");
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// Splits a line into its tokens: bare words and quoted values, either of
// them after "key="; nothing when a quote is left open.
bool Tokens(const QString& line, QStringList& tokens) {
    // Quotes only switch the mode and leave no trace in the token, so text="a b" arrives as the
    // single token text=a b.
    QString token;
    bool inQuotes = false;
    // Tells an empty quoted token from no token at all: a pair of quotes yields one empty entry,
    // while several blanks in a row yield none.
    bool any = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == u'"') {
                // The token goes on after the closing quote; a blank or the end of the line
                // finishes it.
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < line.size()) {
                // Takes the escaped character along, so an escaped quote cannot close the value.
                // Besides r, n and t the character stands for itself, which covers quote and
                // backslash.
                const QChar next = line[++i];
                token += next == u'r'   ? QChar(u'\r')
                         : next == u'n' ? QChar(u'\n')
                         : next == u't' ? QChar(u'\t')
                                        : next;
            } else {
                token += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
            any = true;
        } else if (c == u' ') {
            if (any)
                tokens.append(token);
            token.clear();
            any = false;
        } else {
            token += c;
            any = true;
        }
    }
    // The last token has no blank behind it.
    if (any)
        tokens.append(token);
    // False makes Parse report the line and drop its tokens.
    return !inQuotes;
}

// Stands for whatever one side lacks: a property, a whole control, or the window's icon.
const QString None = QStringLiteral("(none)");

QString PropertyOf(const Line& line, const QString& key) {
    for (const auto& [name, value] : line.properties)
        if (name == key)
            return value;
    return None;
}

// The properties as they stand in the file, without the name. Compare uses the same text to show a
// control that is there on one side only.
QString Joined(const Line& line) {
    QStringList parts;
    for (const auto& [key, value] : line.properties)
        parts.append(key + QLatin1Char('=') + Quoted(value));
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The window should be on the screen already: its outer size and the geometry of its tab pages are
// settled only by showing it.
Record RecordWindow(const QWidget& window) {
    Record record;
    Line line{window.objectName(), {}};
    const auto add = [&line](const char* key, const QString& value) {
        line.properties.emplace_back(QString::fromLatin1(key), value);
    };
    add("class", QString::fromLatin1(window.metaObject()->className()));
    add("title", window.windowTitle());
    add("flags", WindowFlags(window.windowFlags()));
    // pos includes the window frame while size does not, so size and outer differ by the frame
    // where the platform reports one.
    add("at", Point(window.pos()));
    add("size", Size(window.size()));
    add("outer", Size(window.frameGeometry().size()));
    add("fixed", Yes(window.minimumSize() == window.maximumSize()));
    // Only the sizes are recorded, such as 16x16,32x32, so a new picture of the same size does not
    // show as a difference.
    const QList<QSize> icons = window.windowIcon().availableSizes();
    QStringList iconSizes;
    for (const QSize& size : icons)
        iconSizes.append(Size(size));
    add("icon", iconSizes.isEmpty() ? None : iconSizes.join(QLatin1Char(',')));
    add("colour", window.palette().color(window.foregroundRole()).name());
    add("background", window.palette().color(window.backgroundRole()).name());
    // Written in full here, because a control with the same font only refers to it as "window's".
    add("font", Font(window.font()));
    record.push_back(line);
    RecordControls(window, record);
    return record;
}

// Header lines start with a hash, which Parse skips, so the header takes no part in a comparison.
QString Format(const Record& record, const QStringList& header) {
    QString text;
    for (const QString& comment : header)
        text += QStringLiteral("# ") + comment + QLatin1Char('\n');
    for (const Line& line : record)
        text += Quoted(line.name) + QLatin1Char(' ') + Joined(line) + QLatin1Char('\n');
    return text;
}

// Stops at the first bad line. The lines read before it stay in the record, so a caller has to
// look at fault first; an empty fault means that the whole text was read.
Parsed Parse(const QString& text) {
    Parsed parsed;
    int number = 0;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Counts comments and empty lines too, so the number in a fault is the line number in the
        // file.
        ++number;
        if (raw.isEmpty() || raw.startsWith(QLatin1Char('#')))
            continue;
        QStringList tokens;
        if (!Tokens(raw, tokens) || tokens.isEmpty()) {
            parsed.fault = QStringLiteral("line %1: an open quote").arg(number);
            return parsed;
        }
        Line line{tokens.takeFirst(), {}};
        for (const QString& token : tokens) {
            const qsizetype equals = token.indexOf(QLatin1Char('='));
            // Refuses both a token without an equals sign, where the index is -1, and one with an
            // empty key, where it is 0. An empty value is allowed.
            if (equals <= 0) {
                parsed.fault =
                    QStringLiteral("line %1: \"%2\" is no key=value").arg(number).arg(token);
                return parsed;
            }
            // Cut at the first equals sign, so the value may contain others: text="a=b" gives the
            // key text and the value a=b.
            line.properties.emplace_back(token.left(equals), token.mid(equals + 1));
        }
        parsed.record.push_back(std::move(line));
    }
    return parsed;
}

std::vector<Difference> Compare(const Record& was, const Record& is) {
    std::vector<Difference> differences;
    // Points into was, which outlives this call. If a name occurs twice, emplace keeps the first
    // line.
    std::map<QString, const Line*> before;
    for (const Line& line : was)
        before.emplace(line.name, &line);
    std::set<QString> seen;
    for (const Line& line : is) {
        seen.insert(line.name);
        const auto found = before.find(line.name);
        if (found == before.end()) {
            differences.push_back({line.name, QStringLiteral("control"), None, Joined(line)});
            // The whole control is reported as one difference, not one for each of its properties.
            continue;
        }
        const Line& old = *found->second;
        // The keys of both sides, the new line's first and then those only the old one had, so a
        // property that was dropped is reported as well as one that was added.
        std::vector<QString> keys;
        keys.reserve(line.properties.size() + old.properties.size());
        for (const auto& [key, value] : line.properties)
            keys.push_back(key);
        for (const auto& [key, value] : old.properties)
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
        for (const QString& key : keys) {
            const QString then = PropertyOf(old, key);
            const QString now = PropertyOf(line, key);
            if (then != now)
                differences.push_back({line.name, key, then, now});
        }
    }
    for (const Line& line : was)
        if (!seen.count(line.name))
            differences.push_back({line.name, QStringLiteral("control"), Joined(line), None});

    // The same controls in another order: stacked or built otherwise.
    QStringList order, oldOrder;
    // Both lists take only the names found on both sides. With A B C before and A C now, each list
    // is A C: the loss of B is reported above and not a second time as a new order.
    for (const Line& line : is)
        if (before.count(line.name))
            order.append(line.name);
    for (const Line& line : was)
        if (seen.count(line.name))
            oldOrder.append(line.name);
    // One entry for the window as a whole, since moving one control shifts the places of others.
    if (order != oldOrder)
        differences.push_back({QStringLiteral("(all)"), QStringLiteral("order"),
                               oldOrder.join(QLatin1Char(' ')), order.join(QLatin1Char(' '))});
    return differences;
}

QString Describe(const std::vector<Difference>& differences) {
    // A long text, the furniture tables say, shows around its first change.
    constexpr qsizetype shown = 80;
    // How many unchanged characters stand before the first change, for context.
    constexpr qsizetype before = 20;
    QString text;
    for (const Difference& d : differences) {
        QString was = d.was;
        QString is = d.is;
        QString where;
        // One long side is enough to cut both, so the two excerpts start at the same character and
        // can be read against each other.
        if (std::max(was.size(), is.size()) > shown) {
            qsizetype same = 0;
            while (same < was.size() && same < is.size() && was[same] == is[same])
                ++same;
            // With the first change at index 100 the excerpt starts at index 80 and is announced
            // as character 81; with a change at index 5 it starts at 0. The start never passes the
            // end of either text, as same stops at the shorter one.
            const qsizetype from = std::max<qsizetype>(0, same - before);
            was = was.mid(from, shown);
            is = is.mid(from, shown);
            where = QStringLiteral(" (from character %1 of the text)").arg(from + 1);
        }
        // The texts go into one arg call, which fills all places in a single pass. In a chain of
        // calls, a %1 inside a caption would be taken for a place to fill.
        text += QStringLiteral("%1 %2%3:\n  was %4\n  is  %5\n")
                    .arg(d.control, d.property, where, Quoted(was), Quoted(is));
    }
    return text;
}

} // namespace formrecord
