#pragma once
// What field loading, copying and dumping need from their caller: where a value sits (for messages),
// how references resolve, how copied references are remapped and how references are written back.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace iw {

class Engine;
class GameObject;
class Object;

// Finds the object a reference names: "@id" in the same file or "@template/name".
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // The object, or null with `whyNot` set.
  virtual GameObject* resolveObject(std::string_view reference, std::string& whyNot) = 0;
};

class LoadContext {
 public:
  LoadContext(Engine& engine, std::string file, std::vector<std::string>& problems, ReferenceResolver* resolver)
      : engine_(engine), file_(std::move(file)), problems_(problems), resolver_(resolver) {}

  Engine& engine() const { return engine_; }
  const std::string& file() const { return file_; }

  // The location that messages name: the object path, then "Component.field[2].member".
  void setObject(std::string path) { object_ = std::move(path); }
  void setOwner(std::string name) { owner_ = std::move(name); }
  class FieldScope {
   public:
    FieldScope(LoadContext& context, std::string_view part) : context_(context), size_(context.field_.size()) {
      if (!context.field_.empty() && part.front() != '[') context.field_ += '.';
      context.field_ += part;
    }
    ~FieldScope() { context_.field_.resize(size_); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

   private:
    LoadContext& context_;
    std::size_t size_;
  };

  void error(std::string_view message);
  // Reports a problem with `field` of the current owner ("Type.field"), for rules across fields.
  void fieldError(std::string_view field, std::string_view message) {
    FieldScope scope(*this, field);
    error(message);
  }
  // Reports `field` when it holds fewer than `minimum` entries; `why` says what the entries are for.
  bool requireCount(std::string_view field, std::size_t count, std::size_t minimum, std::string_view why);
  std::size_t problemCount() const { return problems_.size(); }
  // Resolves "@id", "@id/Type", "@template/name" or "@template/name/Type" to an object and the
  // component type named after it (empty when none is named). Null after reporting a problem.
  GameObject* resolve(std::string_view reference, std::string& componentType);

 private:
  Engine& engine_;
  std::string file_;
  std::vector<std::string>& problems_;
  ReferenceResolver* resolver_;
  std::string object_;
  std::string owner_;
  std::string field_;
};

// Maps each object and component of a copied tree to its copy, in a list the caller keeps (so a
// copy allocates nothing for it once the list has grown), sorted by original once the adding is done.
class CopyContext {
 public:
  using Entries = std::vector<std::pair<const Object*, Object*>>;
  explicit CopyContext(Entries& entries) : entries_(entries) { entries_.clear(); }
  void add(const Object* original, Object* copy) {
    entries_.emplace_back(original, copy);
    sorted_ = false;
  }
  // The copy of `original` when it lies inside the copied tree, else `original` itself.
  Object* remap(Object* original) const {
    if (!sorted_) {
      std::sort(entries_.begin(), entries_.end());
      sorted_ = true;
    }
    auto found = std::lower_bound(entries_.begin(), entries_.end(), original,
                                  [](const auto& entry, const Object* key) { return entry.first < key; });
    return found == entries_.end() || found->first != original ? original : found->second;
  }

 private:
  Entries& entries_;
  mutable bool sorted_ = true;
};

// Writes references back as text.
class DumpContext {
 public:
  explicit DumpContext(std::function<std::string(const Object*)> name) : name_(std::move(name)) {}
  std::string reference(const Object* target) const { return name_(target); }

 private:
  std::function<std::string(const Object*)> name_;
};

// A readable name for a C++ type, without namespaces ("AudioPlayer").
std::string typeDisplayName(const std::type_info& type);

}  // namespace iw
