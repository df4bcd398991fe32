// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The launcher entry and the metainfo as the build made them, read key by
// key for what each means to a player: a menu entry that starts the program
// without a terminal, under its Chinese name, with its icon, in the
// calculators' menu, and tied to the running window; a software-centre page
// that names the same program. The validators only say that the files are
// well formed.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const QString AppId = QStringLiteral(TOLLIMAR_APP_ID);
const QString Name = QString::fromUtf8(TOLLIMAR_NAME);
const QString NameZh = QString::fromUtf8(TOLLIMAR_NAME_ZH);
const QString Program = QStringLiteral(TOLLIMAR_PROGRAM);

QByteArray ReadWhole(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of the one group, [Desktop Entry], or nothing when the file has
// another group, a line that is no key, or a key twice.
struct DesktopEntry {
    std::map<QString, QString> keys;
    QString fault;
};

DesktopEntry ReadDesktopEntry(const QByteArray& bytes) {
    DesktopEntry entry;
    QString group;
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            group = line;
            if (group != QLatin1String("[Desktop Entry]"))
                entry.fault = QStringLiteral("a group of its own: ") + line;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (group.isEmpty() || equals <= 0) {
            entry.fault = QStringLiteral("a line outside a group or without a key: ") + line;
            continue;
        }
        const QString key = line.left(equals).trimmed();
        if (!entry.keys.emplace(key, line.mid(equals + 1).trimmed()).second)
            entry.fault = QStringLiteral("a key twice: ") + key;
    }
    return entry;
}

const DesktopEntry& Launcher() {
    static const DesktopEntry entry = ReadDesktopEntry(ReadWhole(TOLLIMAR_DESKTOP_FILE));
    return entry;
}

std::optional<QString> Key(const QString& key) {
    const auto found = Launcher().keys.find(key);
    if (found == Launcher().keys.end())
        return std::nullopt;
    return found->second;
}

TEST(LauncherEntry, IsOneGroupOfKeysNamedByTheAppId) {
    ASSERT_FALSE(Launcher().keys.empty()) << "no launcher entry at " << TOLLIMAR_DESKTOP_FILE;
    EXPECT_TRUE(Launcher().fault.isEmpty()) << Launcher().fault.toStdString();
    // A desktop finds the entry of a window by the desktop file name that the
    // program reports: the app id.
    EXPECT_TRUE(QString::fromUtf8(TOLLIMAR_DESKTOP_FILE)
                    .endsWith(QLatin1Char('/') + AppId + QStringLiteral(".desktop")));
}

struct KeyCase {
    const char* key;
    QString value;
    const char* meaning;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.key;
}

class LauncherKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LauncherKey, SaysWhatThePlayerGets) {
    const std::optional<QString> value = Key(QString::fromUtf8(GetParam().key));
    ASSERT_TRUE(value) << GetParam().key << " is missing: " << GetParam().meaning;
    EXPECT_EQ(value->toStdString(), GetParam().value.toStdString()) << GetParam().meaning;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LauncherKey,
    ::testing::Values(
        KeyCase{"Type", QStringLiteral("Application"), "a program to start, not a link or folder"},
        KeyCase{"Terminal", QStringLiteral("false"), "a window program: no terminal opens with it"},
        // No field codes: the program reads no command line, so a file
        // dropped on the entry is no argument.
        KeyCase{"Exec", Program, "starts the installed program, with nothing on its command line"},
        KeyCase{"Icon", AppId, "the icon installed under the app id"},
        KeyCase{"Categories", QStringLiteral("Utility;Calculator;"),
                "listed among the calculators"},
        KeyCase{"StartupWMClass", AppId, "ties the running window to this entry"},
        KeyCase{"StartupNotify", QStringLiteral("true"), "the launcher shows that it starts"},
        KeyCase{"Name", Name, "the menu's name in English"},
        KeyCase{"Name[zh_CN]", NameZh, "the menu's name in Simplified Chinese"},
        // Words a player searches the menu for, each ended by an ASCII
        // semicolon: a full-width one would join them into one long word.
        KeyCase{"Keywords", QStringLiteral("calculator;stamina;gem;furniture;game;"),
                "found by the words a player searches for"},
        KeyCase{"Keywords[zh_CN]", QStringLiteral("计算器;体力;活力;宝石;合成;家具;游戏;"),
                "found by the Chinese words a player searches for"}),
    [](const ::testing::TestParamInfo<KeyCase>& test) {
        std::string name;
        for (const char c : std::string(test.param.key))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

// Keys that would keep a player from finding or starting the program from
// the menu: hidden, shown on some desktops only, or started over D-Bus,
// which the program does not offer.
TEST(LauncherEntry, NothingHidesItOrStartsItElsewhere) {
    for (const char* key :
         {"NoDisplay", "Hidden", "OnlyShowIn", "NotShowIn", "DBusActivatable", "TryExec", "Path"})
        EXPECT_FALSE(Key(QString::fromUtf8(key))) << key << " is set";
}

// Every text a player reads in the menu is there in Simplified Chinese, and
// in English for every other language.
TEST(LauncherEntry, EveryTextHasItsChineseForm) {
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString base = QString::fromUtf8(key);
        EXPECT_FALSE(Key(base).value_or(QString()).isEmpty()) << key;
        const QString chinese = Key(base + QStringLiteral("[zh_CN]")).value_or(QString());
        EXPECT_FALSE(chinese.isEmpty()) << key << "[zh_CN]";
        EXPECT_TRUE(std::any_of(chinese.begin(), chinese.end(),
                                [](QChar c) { return c.script() == QChar::Script_Han; }))
            << key << "[zh_CN] has no Chinese: " << chinese.toStdString();
    }
}

// The metainfo's elements by path ("component/name"), each with its
// xml:lang ("" for none) and text, in the order they stand.
struct Element {
    QString path;
    QString lang;
    QString text;
    std::map<QString, QString> attributes;
};

std::vector<Element> ReadMetainfo() {
    QXmlStreamReader xml(ReadWhole(TOLLIMAR_METAINFO_FILE));
    std::vector<Element> elements;
    QStringList path;
    std::vector<std::size_t> open;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            path.append(xml.name().toString());
            Element element{
                path.join(QLatin1Char('/')), xml.attributes().value("xml:lang").toString(), {}, {}};
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                element.attributes.emplace(attribute.qualifiedName().toString(),
                                           attribute.value().toString());
            open.push_back(elements.size());
            elements.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty())
                elements[open.back()].text += xml.text().toString().trimmed();
            break;
        case QXmlStreamReader::EndElement:
            path.removeLast();
            open.pop_back();
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        elements.clear();
    return elements;
}

// The texts of the elements at the path in the language.
QStringList Texts(const std::vector<Element>& elements, const QString& path,
                  const QString& lang = {}) {
    QStringList texts;
    for (const Element& element : elements)
        if (element.path == path && element.lang == lang)
            texts.append(element.text);
    return texts;
}

TEST(Metainfo, NamesTheSameProgramAsTheLauncherEntry) {
    const std::vector<Element> elements = ReadMetainfo();
    ASSERT_FALSE(elements.empty()) << "no well-formed metainfo at " << TOLLIMAR_METAINFO_FILE;
    EXPECT_EQ(elements.front().path, "component");
    EXPECT_EQ(elements.front().attributes.at(QStringLiteral("type")), "desktop-application");
    EXPECT_EQ(Texts(elements, "component/id"), QStringList{AppId});
    EXPECT_EQ(Texts(elements, "component/launchable"),
              QStringList{AppId + QStringLiteral(".desktop")});
    for (const Element& element : elements) {
        if (element.path == "component/launchable") {
            EXPECT_EQ(element.attributes.at(QStringLiteral("type")), "desktop-id");
        }
    }
    EXPECT_EQ(Texts(elements, "component/provides/binary"), QStringList{Program});
    EXPECT_EQ(Texts(elements, "component/name"), QStringList{Name});
    EXPECT_EQ(Texts(elements, "component/name", "zh-CN"), QStringList{NameZh});
    EXPECT_EQ(Texts(elements, "component/summary").size(), 1);
    EXPECT_EQ(Texts(elements, "component/summary", "zh-CN").size(), 1);
    // The software centre files it where the menu does.
    const QStringList categories = Texts(elements, "component/categories/category");
    EXPECT_EQ(categories.join(QLatin1Char(';')) + QLatin1Char(';'),
              Key("Categories").value_or(QString()));
}

} // namespace
