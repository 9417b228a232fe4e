#pragma once

// Whose data a screen or a store call is about: the signed-in person's own (personal) or one project's. Each
// module has its own context type of the same shape; the types are distinct, so a vault context can never be
// passed where a finance context is expected. A context is never written to a file or the wire as such: how it
// becomes a request or a query is the store's business.

#include <QHashFunctions>
#include <QUuid>

#include <optional>

namespace yorvane {

template <class Module> class ScopeContext {
public:
    static ScopeContext personal() { return ScopeContext(); }
    static ScopeContext project(const QUuid& projectId) { return ScopeContext(projectId); }

    bool isPersonal() const { return !projectId_.has_value(); }
    bool isProject() const { return projectId_.has_value(); }
    // The project of a project context; nothing for the personal one.
    const std::optional<QUuid>& projectId() const { return projectId_; }

    bool operator==(const ScopeContext&) const = default;
    // The case first (0 personal, 1 project), then the project id. A hidden friend: found by argument-dependent
    // lookup only, so it never hides another qHash of this namespace.
    friend size_t qHash(const ScopeContext& context, size_t seed) noexcept
    {
        return context.projectId_ ? qHashMulti(seed, 1, *context.projectId_) : qHashMulti(seed, 0);
    }

private:
    ScopeContext() = default;
    explicit ScopeContext(const QUuid& projectId)
        : projectId_(projectId)
    {
    }

    std::optional<QUuid> projectId_;
};

struct FinanceModule;
struct VaultModule;
struct DocumentModule;
struct TaskListModule;

using FinanceContext = ScopeContext<FinanceModule>;
using VaultContext = ScopeContext<VaultModule>;
using DocumentContext = ScopeContext<DocumentModule>;
using TaskListContext = ScopeContext<TaskListModule>;

} // namespace yorvane
