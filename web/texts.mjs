// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The few words the web page needs that the program itself does not have.
// Everything else on the page comes from the window tables.
export const webTexts = Object.freeze({
    close: "返回",
    offlineReady: "已存到本机，断网也能打开和计算。",
    calculationsFailed: "计算模块没能载入，请刷新页面。",
    clickFailed: "这次没有算成，请再试一次。",
    needsScript: "本页需要启用 JavaScript 才能计算。",
    furnitureName: "家具",
    furnitureRecipe: "配方",
    description: "体活恢复时间、宝石合成与家具配方计算器",
    updateReady: "新版本已经下载好。",
    updateAccept: "换用新版本",
    share: "分享",
    shareCopied: "链接已复制，粘贴给朋友即可。",
    shareFailed: "没能复制链接，请从地址栏复制。",
    // Between the results of one calculation, as a screen reader says them.
    resultSeparator: "，",
});
