#pragma once

#include "FormDescription.h"
#include "FormWidget.h"
#include "platform/Result.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform {
class ComponentRegistry;
}

namespace samples {

class DesignLibrary;

// Property that carries a menu entry's array index; objectName carries its
// name. A control's index is held by its design root (controlIndex).
inline constexpr char kIndexProperty[] = "index";

// Turns a description into widgets. Every kind, also inside nested user
// controls, is checked first; then the whole tree is built into an
// unparented root that the caller owns, so that a failure leaves nothing
// behind. User controls come from the library.
class FormBuilder {
public:
    explicit FormBuilder(const platform::ComponentRegistry &registry, const DesignLibrary *library = nullptr);

    platform::Result<std::unique_ptr<FormWidget>> build(const FormDescription &description) const;

private:
    struct Context;

    platform::Status checkKinds(const ControlRecords &records, std::vector<std::string> &nesting) const;
    bool isComponent(const std::string &kind) const;
    platform::Result<const FormDescription *> userControl(const std::string &kind) const;
    platform::Status buildRecords(const ControlRecords &records, QWidget &container,
                                  Context &context) const;
    platform::Result<QObject *> createControl(const ControlRecord &record, QWidget &container,
                                              Context &context) const;

    const platform::ComponentRegistry &m_registry;
    const DesignLibrary *m_library;
};

// Finds a built control by its design name and, for array members, its
// index: the root's own control where it has one, since the user controls it
// nests may hold controls of the same names; otherwise the first found.
template <typename T>
T *findControl(const QObject *root, const char *name, std::optional<int> index = std::nullopt)
{
    const QList<T *> candidates = root->findChildren<T *>(QString::fromLatin1(name));
    T *first = nullptr;
    for (T *candidate : candidates) {
        if (controlIndex(*candidate) != index)
            continue;
        const QObject *designRoot = candidate->parent();
        while (designRoot && !qobject_cast<const FormWidget *>(designRoot))
            designRoot = designRoot->parent();
        if (designRoot == root)
            return candidate;
        if (!first)
            first = candidate;
    }
    return first;
}

} // namespace samples
