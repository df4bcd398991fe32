// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/form/TableCheck.h"
#include "ui/windows/Rows.h"
#include "ui/windows/Windows.h"

#include <array>

// Three fixed reference texts on the pages of one tab control. The texts are
// laid out in character cells (CellGridLabel): a Chinese character takes two,
// an ASCII character one, and every blank counts.
namespace ui::windows {

namespace {

// Recipes: the piece, blank-filled to 10 cells, " = ", then its materials and
// crafts joined by " + ", each but the last blank-filled to 10 cells.
constexpr std::string_view FirstGradeRecipes =
    "黑麻垂曼帘 = 普通木材类 + 普通布料类 + 印染工艺\r\n"
    "桦木圆桌   = 普通木材类 + 普通手艺\r\n"
    "桦木立柜   = 普通木材类 + 普通木材类 + 普通手艺\r\n"
    "草编地毯   = 闲杂材料一 + 普通手艺   + 灵巧手艺\r\n"
    "漆花竹凳   = 普通木材类 + 印花工艺   + 普通手艺\r\n"
    "榛木床     = 普通木材类 + 普通木材类 + 普通木材类\r\n"
    "印花屏风   = 普通木材类 + 普通布料类 + 印花工艺\r\n"
    "文竹       = 闲杂材料一 + 闲杂材料二 + 陶瓷类\r\n"
    "君子兰     = 装饰工艺   + 闲杂材料三 + 陶瓷类\r\n"
    "蝴蝶兰     = 普通木材类 + 闲杂材料三 + 陶瓷类\r\n"
    "水仙       = 装饰工艺   + 闲杂材料一 + 陶瓷类\r\n"
    "仙人掌     = 闲杂材料二 + 闲杂材料三 + 陶瓷类\r\n"
    "银烛台     = 普通金属类 + 装饰工艺   + 普通手艺\r\n"
    "玉瓷画瓶   = 灵巧手艺   + 陶瓷类\r\n"
    "踏春图     = 绘画工艺   + 普通手艺\r\n"
    "漆花地板   = 普通木材类 + 印花工艺   + 闲杂材料一";

constexpr std::string_view SecondGradeRecipes =
    "白鹤展翅帘 = 普通布料类 + 珍稀木材类 + 高级布料类 + 闲杂材料一\r\n"
    "蓝绸绣花帘 = 普通木材类 + 高级布料类 + 高级布料类\r\n"
    "红木八仙桌 = 珍稀木材类 + 珍稀木材类 + 雕花工艺   + 普通手艺\r\n"
    "嵌玉虎纹桌 = 珍稀木材类 + 雕花工艺   + 普通手艺   + 宝石类\r\n"
    "双鱼吉庆柜 = 普通木材类 + 贵重金属类 + 雕花工艺   + 灵巧手艺\r\n"
    "彩绘立柜   = 珍稀木材类 + 绘画工艺   + 普通手艺   + 闲杂材料三\r\n"
    "兽皮地毯   = 装饰工艺   + 灵巧手艺   + 闲杂材料三\r\n"
    "麻布地毯   = 普通布料类 + 灵巧手艺   + 闲杂材料二\r\n"
    "桦木靠背椅 = 普通木材类 + 雕花工艺   + 灵巧手艺   + 闲杂材料三\r\n"
    "月牙凳     = 珍稀木材类 + 绘画工艺   + 灵巧手艺\r\n"
    "八卦镇邪榻 = 珍稀木材类 + 雕花工艺   + 宝石类     + 闲杂材料一\r\n"
    "神仙帐     = 珍稀木材类 + 印花工艺   + 灵巧手艺   + 闲杂材料三\r\n"
    "狮子图屏风 = 珍稀木材类 + 绘画工艺   + 闲杂材料一\r\n"
    "花鸟图屏风 = 珍稀木材类 + 绘画工艺   + 普通手艺   + 闲杂材料二\r\n"
    "天山云雪   = 装饰工艺   + 灵巧手艺   + 闲杂材料二 + 陶瓷类\r\n"
    "龟鹤延年灯 = 普通金属类 + 雕花工艺   + 灵巧手艺\r\n"
    "长信宫灯   = 普通金属类 + 珍稀木材类 + 灵巧手艺   + 宝石类\r\n"
    "雕花马桶   = 普通木材类 + 雕花工艺   + 装饰工艺   + 闲杂材料一\r\n"
    "彩绘花瓶   = 绘画工艺   + 闲杂材料三 + 陶瓷类\r\n"
    "夕阳山水图 = 高级布料类 + 绘画工艺   + 普通手艺   + 闲杂材料二\r\n"
    "猛虎坐山图 = 高级布料类 + 绘画工艺   + 灵巧手艺\r\n"
    "桦木地板   = 普通木材类 + 灵巧手艺   + 闲杂材料二";

// How many pieces of each kind a house of each grade holds: every number
// stands under its heading, in the heading's second cell (under "床", its first).
constexpr std::string_view FurnitureLimits =
    "等级  窗帘  桌子  柜子  地毯  椅凳  床  屏风  壁画  杂物  地板  \r\n"
    "______________________________________________________________\r\n"
    "普通   2     1     2     2     4    1    2     3     3     1  \r\n"
    "华宅   3     2     3     4     6    1    4     3     5     1  \r\n"
    "豪宅   6     4     4     6     8    2    8     4     6     1  ";

// The tab control shows the new page's label by itself; nothing else happens.
void ShowFurniturePage(Window&) {}

// The labels' positions are measured from the tab control, not from its page.
// clang-format off
constexpr std::array Controls{
    rows::Tabs("选择夹1", "", 4, 2, 388, 334, "一级家具|二级家具|家具上限", ShowFurniturePage),
    rows::GridText("标签1", "选择夹1", 0, 27, 54, 304, 197, FirstGradeRecipes),
    rows::GridText("标签3", "选择夹1", 1, 6, 38, 376, 272, SecondGradeRecipes),
    rows::GridText("标签2", "选择夹1", 2, 4, 30, 376, 248, FurnitureLimits),
};
// clang-format on
static_assert(IsSoundTable<Controls>);

} // namespace

const WindowDef& FurnitureWindow() {
    static const WindowDef definition =
        SecondaryWindow("FurnitureWindow", "家具配方", 398, 368, Controls);
    return definition;
}

} // namespace ui::windows
