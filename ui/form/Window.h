// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// A live window built from a WindowDef. Its controls are child widgets whose
// objectName is the control name; the calculations see them as calc::Fields.

#include "calc/Fields.h"
#include "ui/form/WindowDefinition.h"

#include <QWidget>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ui {

class Window : public QWidget, public calc::Fields {
    Q_OBJECT

public:
    // Only the builder makes windows (WindowBuilder.h); the definition must
    // outlive the window, which holds on to it.
    explicit Window(const WindowDef& definition, QWidget* parent = nullptr);

    const WindowDef& definition() const { return definition_; }

    // The control of that name, or nullptr when the window has none.
    QWidget* control(std::string_view name) const;

    // The builder hands over every control it made, once, so that a lookup
    // by name hashes the UTF-8 name: no walk over the children and no QString
    // made for the name. The names point into the definition.
    using ControlIndex = std::unordered_map<std::string_view, QWidget*>;
    void indexControls(ControlIndex controls);
    template <class Widget> Widget* controlAs(std::string_view name) const {
        return qobject_cast<Widget*>(control(name));
    }

    // calc::Fields: the text of a control by name, UTF-8. A name the window
    // does not have is a programming error and stops the program.
    std::string text(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;

    // The outer size that the definition asks for, frame included where the
    // platform reports one: called again whenever the frame becomes known.
    void fitOuterSize();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    const WindowDef& definition_;
    ControlIndex controls_;
};

} // namespace ui
