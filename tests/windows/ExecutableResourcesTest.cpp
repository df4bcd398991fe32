// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/Identity.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::wstring Wide(std::string_view utf8) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

const std::wstring& ExecutablePath() {
    static const std::wstring path = Wide(TOLLIMAR_EXECUTABLE);
    return path;
}

// The executable's resources, as Explorer reads them: mapped as data, never run.
class Executable : public testing::Test {
protected:
    void SetUp() override {
        executable = LoadLibraryExW(ExecutablePath().c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(executable, nullptr)
            << "cannot map " << TOLLIMAR_EXECUTABLE << ", error " << GetLastError();
    }
    void TearDown() override {
        if (executable != nullptr) {
            FreeLibrary(executable);
        }
    }

    // The bytes of one resource, empty when there is none.
    std::vector<BYTE> resource(LPCWSTR type, LPCWSTR name) const {
        HRSRC found = FindResourceW(executable, name, type);
        if (found == nullptr) {
            return {};
        }
        const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(executable, found)));
        return {bytes, bytes + SizeofResource(executable, found)};
    }

    // Every name of a resource type, integer ids as "#id", in Windows' order.
    std::vector<std::wstring> names(LPCWSTR type) const {
        std::vector<std::wstring> names;
        EnumResourceNamesW(
            executable, type,
            [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR out) -> BOOL {
                auto* list = reinterpret_cast<std::vector<std::wstring>*>(out);
                list->push_back(IS_INTRESOURCE(name)
                                    ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                    : std::wstring(name));
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&names));
        return names;
    }

    HMODULE executable = nullptr;
};

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD id;
};
#pragma pack(pop)
static_assert(sizeof(GroupIconEntry) == 14);

// The first icon group is the program's icon. For each size the shell asks
// for, Windows' own choice from the group is the image of exactly that size,
// and that image makes an icon of that size (the 256-pixel one from PNG).
TEST_F(Executable, IconGroupOffersEverySizeAndEachImageLoads) {
    const std::vector<std::wstring> groups = names(RT_GROUP_ICON);
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.front(), L"#1");
    std::vector<BYTE> group = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
    ASSERT_GE(group.size(), 6u);
    WORD count = 0;
    std::memcpy(&count, group.data() + 4, sizeof count);
    ASSERT_EQ(group.size(), 6 + count * sizeof(GroupIconEntry));

    std::vector<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        GroupIconEntry entry;
        std::memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
        const int size = entry.width == 0 ? 256 : entry.width;
        sizes.push_back(size);
        SCOPED_TRACE(std::to_string(size) + " px");
        EXPECT_EQ(entry.height, entry.width);
        EXPECT_EQ(entry.bitCount, 32);

        const int chosen =
            LookupIconIdFromDirectoryEx(group.data(), TRUE, size, size, LR_DEFAULTCOLOR);
        EXPECT_EQ(chosen, entry.id);
        std::vector<BYTE> image = resource(RT_ICON, MAKEINTRESOURCEW(entry.id));
        ASSERT_EQ(image.size(), entry.bytesInResource);
        const bool png = image.size() > 8 && std::memcmp(image.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
        EXPECT_EQ(png, size == 256);

        HICON icon = CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE,
                                              0x00030000, size, size, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr) << "error " << GetLastError();
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, size);
        EXPECT_EQ(colour.bmHeight, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
}

// The file's properties: the same eight strings in English and in
// Simplified Chinese, both Unicode, the description being the launcher's
// name in that language, and the versions agreeing with the fixed block.
TEST(ExecutableVersion, EnglishAndSimplifiedChineseStringsBesideEachOther) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(ExecutablePath().c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource, error " << GetLastError();
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(ExecutablePath().c_str(), 0, size, block.data()));

    struct Translation {
        WORD language;
        WORD codePage;
    };
    void* data = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &data, &length));
    ASSERT_EQ(length, 2 * sizeof(Translation));
    const auto* translations = static_cast<const Translation*>(data);
    EXPECT_EQ(translations[0].language, 0x0409);
    EXPECT_EQ(translations[1].language, 0x0804);
    EXPECT_EQ(translations[0].codePage, 1200);
    EXPECT_EQ(translations[1].codePage, 1200);

    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &data, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(data);
    const std::wstring fixedVersion = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                                      std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                                      std::to_wstring(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    auto value = [&](const wchar_t* table, const wchar_t* key) -> std::wstring {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + key;
        void* text = nullptr;
        UINT chars = 0;
        if (!VerQueryValueW(block.data(), path.c_str(), &text, &chars) || chars == 0) {
            return L"<missing>";
        }
        return std::wstring(static_cast<const wchar_t*>(text));
    };
    const wchar_t* keys[] = {L"CompanyName",  L"FileDescription", L"FileVersion",
                             L"InternalName", L"LegalCopyright",  L"OriginalFilename",
                             L"ProductName",  L"ProductVersion"};
    for (const wchar_t* table : {L"040904B0", L"080404B0"}) {
        for (const wchar_t* key : keys) {
            EXPECT_NE(value(table, key), L"<missing>") << table << " " << key;
        }
        EXPECT_EQ(value(table, L"FileVersion"), fixedVersion);
        EXPECT_EQ(value(table, L"ProductVersion"), fixedVersion);
        EXPECT_EQ(value(table, L"OriginalFilename"), L"tollimar.exe");
    }
    EXPECT_EQ(value(L"040904B0", L"FileDescription"), Wide(ui::identity::Name));
    EXPECT_EQ(value(L"080404B0", L"FileDescription"), Wide(ui::identity::NameZh));
    // The Chinese name as UTF-16 code units, independent of any code page.
    EXPECT_EQ(value(L"080404B0", L"FileDescription"), L"Tollimar \u6e38\u620f\u8ba1\u7b97\u5668");
    EXPECT_EQ(value(L"080404B0", L"LegalCopyright"),
              L"MIT \u8bb8\u53ef\u8bc1\uff0cTollimar \u5f00\u53d1\u8005");
}

// One manifest, resource 1, which Windows reads when it starts the program:
// parsed here by the same loader into an activation context and asked what
// the loader will do with it.
class ExecutableManifest : public Executable {
protected:
    void SetUp() override {
        Executable::SetUp();
        ASSERT_EQ(names(RT_MANIFEST), std::vector<std::wstring>{L"#1"});
        ACTCTXW context{};
        context.cbSize = sizeof context;
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = ExecutablePath().c_str();
        context.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
        context_ = CreateActCtxW(&context);
        ASSERT_NE(context_, INVALID_HANDLE_VALUE)
            << "the manifest does not parse, error " << GetLastError();
    }
    void TearDown() override {
        if (context_ != INVALID_HANDLE_VALUE) {
            ReleaseActCtx(context_);
        }
        Executable::TearDown();
    }

    std::wstring Setting(const wchar_t* nameSpace, const wchar_t* name) const {
        wchar_t buffer[256] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, context_, nameSpace, name, buffer, std::size(buffer),
                                  &written)) {
            return L"<unset>";
        }
        return buffer;
    }

    HANDLE context_ = INVALID_HANDLE_VALUE;
};

constexpr const wchar_t* Settings2005 = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr const wchar_t* Settings2016 = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

TEST_F(ExecutableManifest, RunsAsInvokerWithoutUiAccess) {
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
    SIZE_T written = 0;
    ASSERT_TRUE(QueryActCtxW(0, context_, nullptr, RunlevelInformationInActivationContext, &level,
                             sizeof level, &written));
    EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level.UiAccess, 0u);
}

// The compatibility list as Windows 10 and Wine return it: each element
// also carries the highest version tested (mingw-w64's headers still have the
// older, shorter element).
struct CompatibilityElement {
    GUID id;
    DWORD type;
    ULONGLONG maxVersionTested;
};
struct CompatibilityInformation {
    DWORD elementCount;
    CompatibilityElement elements[16];
};

// Vista, 7, 8, 8.1 and 10/11, so that no Windows treats it as written for
// an earlier one.
TEST_F(ExecutableManifest, NamesEveryWindowsFromVistaToElevenAsSupported) {
    CompatibilityInformation info{};
    SIZE_T written = 0;
    ASSERT_TRUE(QueryActCtxW(0, context_, nullptr, CompatibilityInformationInActivationContext,
                             &info, sizeof info, &written));
    ASSERT_LE(info.elementCount, std::size(info.elements));
    std::vector<std::wstring> ids;
    for (DWORD i = 0; i < info.elementCount; ++i) {
        EXPECT_EQ(info.elements[i].type, static_cast<DWORD>(ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS));
        wchar_t text[64] = {};
        StringFromGUID2(info.elements[i].id, text, static_cast<int>(std::size(text)));
        ids.push_back(Lower(text));
    }
    const std::vector<std::wstring> expected = {
        L"{e2011457-1546-43c5-a5fe-008deee3d3f0}", // Vista
        L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", // 7
        L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", // 8
        L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}", // 8.1
        L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", // 10 and 11
    };
    EXPECT_EQ(ids, expected);
}

// Qt 6 makes the process per-monitor aware (version 2) when it starts; the
// manifest says the same, so Windows applies it from the first window on and
// Qt's own call finds nothing to change.
TEST_F(ExecutableManifest, DeclaresPerMonitorV2AwarenessAndLongPaths) {
    const std::wstring awareness = Lower(Setting(Settings2016, L"dpiAwareness"));
    EXPECT_EQ(awareness.substr(0, awareness.find(L',')), L"permonitorv2") << awareness;
    EXPECT_EQ(Lower(Setting(Settings2005, L"dpiAware")), L"true/pm");
    EXPECT_EQ(Lower(Setting(Settings2016, L"longPathAware")), L"true");
}

} // namespace
