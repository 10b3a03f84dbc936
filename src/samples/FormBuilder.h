#pragma once

#include "FormDescription.h"
#include "platform/Result.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QWidget;

namespace platform {
class ComponentRegistry;
}

namespace samples {

class FormWidget;

// Property that carries a control's array index; objectName carries its name.
inline constexpr char kIndexProperty[] = "index";

// Turns a description into widgets. Every kind is checked first; then the
// whole tree is built into an unparented root that the caller owns, so that
// a failure leaves nothing behind.
class FormBuilder {
public:
    explicit FormBuilder(const platform::ComponentRegistry &registry);

    platform::Result<std::unique_ptr<FormWidget>> build(const FormDescription &description) const;

    // True for the kinds the window system provides without a component.
    static bool isIntrinsicKind(const std::string &kind);

private:
    platform::Status checkKinds(const std::vector<ControlRecord> &records) const;
    platform::Result<QObject *> createControl(const ControlRecord &record, QWidget *container,
                                              double logicalDpi) const;

    const platform::ComponentRegistry &m_registry;
};

// Finds a built control by its design name and, for array members, its index.
template <typename T>
T *findControl(const QObject *root, const char *name, std::optional<int> index = std::nullopt)
{
    const QList<T *> candidates = root->findChildren<T *>(QString::fromLatin1(name));
    for (T *candidate : candidates) {
        const QVariant candidateIndex = candidate->property(kIndexProperty);
        if (index ? (candidateIndex.isValid() && candidateIndex.toInt() == *index) : !candidateIndex.isValid())
            return candidate;
    }
    return nullptr;
}

} // namespace samples
