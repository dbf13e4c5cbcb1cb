/*
 * Reads JSON asset files into typed objects, owns them, and finds them by name or address. A load
 * parses the files first and then commits them together, so files can refer to each other in any
 * order, and an error found while parsing or checking them keeps that whole set out. Lookups by
 * code go through Find; asynchronous requests wait in pending_ until a frame hook answers them
 * with the same Find. The hook and the engine's reset callback reach the database through a weak
 * token, which the destructor cuts first.
 */
#include "engine/asset/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/asset/JsonFieldReader.h"
#include "engine/asset/JsonValue.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {

// A listener added after completion runs at once, inside this call, so the caller must be ready
// for it before adding it. An empty listener or a released operation is ignored.
void AssetLoadOperation::AddCompletedListener(std::function<void(AssetLoadOperation&)> listener) {
  if (!listener || released_) return;
  if (isDone()) {
    listener(*this);
    return;
  }
  listeners_.push_back(std::move(listener));
}

// The result and status are set before the listeners run, so a listener sees a finished operation.
// The list is moved out first: a listener added from within a callback is called directly and does
// not disturb the loop. A listener that releases the operation stops the remaining ones.
void AssetLoadOperation::Finish(Asset* asset, std::string error) {
  asset_ = asset;
  error_ = std::move(error);
  status_ = asset ? Status::Succeeded : Status::Failed;
  auto listeners = std::move(listeners_);
  listeners_.clear();
  for (auto& l : listeners) {
    if (released_) break;
    l(*this);
  }
}

// One file between parsing and commit. A null asset means the file failed and ctx holds the
// reason; otherwise ctx holds the references still to be resolved and the inline assets to be
// taken over.
struct AssetDatabase::Parsed {
  std::string display;
  std::string address;
  std::unique_ptr<JsonReadContext> ctx;
  std::unique_ptr<Asset> asset;
};

namespace {

std::string ReadWholeFile(const std::filesystem::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ok = false;
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  ok = static_cast<bool>(in) || in.eof();
  return text.str();
}

// Only the last extension goes: "core/Car.big.json" gives "Car.big".
std::string StemOf(const std::string& path) {
  std::string name = std::filesystem::path(path).stem().string();
  return name;
}

// The file's path below `root`, without ".json".
std::string AddressOf(const std::string& path, std::string_view root) {
  std::string address = path;
  // The slash check keeps root "assets" from matching "assets2/x.json". With that root,
  // "assets/core/Core.json" becomes "core/Core.json" here and "core/Core" after the next step.
  if (!root.empty() && address.size() > root.size() && address.compare(0, root.size(), root) == 0 &&
      address[root.size()] == '/') {
    address.erase(0, root.size() + 1);
  }
  if (address.size() > 5 && address.compare(address.size() - 5, 5, ".json") == 0) {
    address.erase(address.size() - 5);
  }
  return address;
}

// The registered asset type the document names; null, with the error
// recorded, when it names none.
const ObjectTypeInfo* AssetTypeOf(JsonReadContext& ctx, const TypeRegistry& types, JsonValue doc) {
  if (!doc.IsObject()) {
    ctx.Error({}, std::string("an asset file holds one JSON object, not ") + std::string(jsonread::KindName(doc)));
    return nullptr;
  }
  std::optional<JsonValue> type = doc.Find("type");
  if (!type) {
    ctx.Error("type", "missing: an asset names its registered type");
    return nullptr;
  }
  if (!type->IsString()) {
    jsonread::KindError(ctx, "type", "a type name", *type);
    return nullptr;
  }
  const std::string& typeName = type->String();
  const ObjectTypeInfo* info = types.Find(typeName);
  if (!info) {
    ctx.Error("type", "unknown type \"" + typeName + "\"");
    return nullptr;
  }
  if (info->kind != TypeKind::Asset) {
    ctx.Error("type", "\"" + typeName + "\" is not an asset type");
    return nullptr;
  }
  return info;
}

// The document's "name", else the file stem.
std::string AssetNameOf(JsonReadContext& ctx, JsonValue doc, const std::string& path) {
  std::optional<JsonValue> givenName = doc.Find("name");
  if (!givenName) return StemOf(path);
  if (givenName->IsString() && !givenName->String().empty()) return givenName->String();
  jsonread::KindError(ctx, "name", "a non-empty string", *givenName);
  return StemOf(path);
}

// "type" and "name" are passed as reserved because ReadAsset has already dealt with them; the rest
// goes to the registered field reader.
void ReadAssetFields(JsonReadContext& ctx, const ObjectTypeInfo& info, Asset& asset, JsonValue doc) {
  static constexpr std::string_view kReserved[] = {"type", "name"};
  JsonFieldReader reader(ctx, doc, {}, kReserved);
  info.read(reader, asset);
  reader.Finish();
}

}  // namespace

AssetDatabase::AssetDatabase() : AssetDatabase(TypeRegistry::Global()) {}

// The registry is kept by pointer, so it must outlive the database. Types registered after
// construction are still seen by later loads.
AssetDatabase::AssetDatabase(const TypeRegistry& types) : types_(&types) {
  // Callbacks hold a weak pointer to this token rather than the database itself, so a callback
  // that fires after destruction finds nothing and returns.
  alive_ = std::make_shared<AssetDatabase*>(this);
  std::weak_ptr<AssetDatabase*> token = alive_;
  resetConnection_ = Engine::onReset().Connect([token] {
    if (auto db = token.lock()) {
      // The reset dropped every hook; ours must be added again.
      (*db)->hookId_ = 0;
      if (!(*db)->pending_.empty()) (*db)->EnsureHook();
    }
  });
}

// The token goes first so that no hook or reset callback can enter a half-closed database. Loads
// still waiting are then finished as failed, which tells their listeners instead of leaving them
// waiting.
AssetDatabase::~AssetDatabase() {
  alive_.reset();
  Engine::onReset().Disconnect(resetConnection_);
  for (auto& op : pending_) op->Finish(nullptr, "the asset database was closed");
  pending_.clear();
  // The frame hook (if any) now finds no database and does nothing; it is not
  // removed here because the engine may already be gone at exit.
}

// Built on the first call, with the global registry, and destroyed at program exit.
AssetDatabase& AssetDatabase::Main() {
  static AssetDatabase database;
  return database;
}

bool AssetDatabase::LoadFolder(const std::filesystem::path& rootIn) {
  errors_.clear();
  std::filesystem::path root = rootIn;
  // A trailing slash leaves the last path part empty: "assets/" becomes "assets" here, so messages
  // and addresses get a proper root name.
  if (root.filename().empty()) root = root.parent_path();
  const std::string shownRoot = root.filename().generic_string();
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    errors_.push_back(root.generic_string() + ": asset folder not found");
    LogLoadError(errors_.back());
    return false;
  }
  std::vector<std::filesystem::path> files;
  std::filesystem::recursive_directory_iterator it(root, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const auto& entry = *it;
    // Only a "scenes" folder directly below the root is skipped; "core/scenes" is still read.
    if (entry.is_directory() && it.depth() == 0 && entry.path().filename() == "scenes") {
      it.disable_recursion_pending();
      continue;
    }
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (ec) {
    errors_.push_back(root.generic_string() + ": cannot list the asset folder: " + ec.message());
    LogLoadError(errors_.back());
    return false;
  }
  std::vector<SourceText> texts;
  texts.reserve(files.size());
  for (const auto& file : files) {
    const std::string rel = std::filesystem::relative(file, root).generic_string();
    const std::string shown = shownRoot.empty() ? rel : shownRoot + "/" + rel;
    bool ok = true;
    std::string text = ReadWholeFile(file, ok);
    if (!ok) {
      errors_.push_back(shown + ": cannot be read");
      continue;
    }
    texts.push_back(SourceText{shown, std::move(text)});
  }
  // Directory listing order is unspecified. Sorting by path fixes the order of OnLoaded calls and
  // which of two files with the same name is reported as the clash.
  std::sort(texts.begin(), texts.end(), [](const SourceText& a, const SourceText& b) { return a.path < b.path; });
  // LoadTexts clears errors_, so the read errors are set aside and put back in front of its own.
  // An unreadable file makes the result false even when the other files load.
  std::vector<std::string> readErrors = std::move(errors_);
  bool ok = LoadTexts(texts, shownRoot);
  if (!readErrors.empty()) {
    for (const auto& e : readErrors) LogLoadError(e);
    readErrors.insert(readErrors.end(), errors_.begin(), errors_.end());
    errors_ = std::move(readErrors);
    return false;
  }
  return ok;
}

bool AssetDatabase::LoadTexts(const std::vector<SourceText>& files, std::string_view root) {
  errors_.clear();
  hiddenErrorCount_ = 0;
  std::vector<Parsed> parsed;
  parsed.reserve(files.size());
  for (const SourceText& file : files) parsed.push_back(ParseFile(file, root));
  return Commit(parsed);
}

// Changes nothing in the database. Invalid JSON is recorded in the file's own context, so the
// other files are still parsed and their errors show up in the same run.
AssetDatabase::Parsed AssetDatabase::ParseFile(const SourceText& file, std::string_view root) const {
  Parsed p;
  p.display = file.path;
  p.address = AddressOf(file.path, root);
  p.ctx = std::make_unique<JsonReadContext>(file.path, *types_);
  JsonDocument doc;
  std::string parseError;
  if (!doc.Parse(file.text, parseError)) {
    p.ctx->Error({}, "invalid JSON: " + parseError);
    return p;
  }
  p.asset = ReadAsset(*p.ctx, doc.root(), file.path);
  return p;
}

std::unique_ptr<Asset> AssetDatabase::ReadAsset(JsonReadContext& ctx, JsonValue doc, const std::string& path) const {
  const ObjectTypeInfo* info = AssetTypeOf(ctx, *types_, doc);
  if (!info) return nullptr;
  const std::string name = AssetNameOf(ctx, doc, path);
  std::unique_ptr<Object> made = info->create();
  // The downcast holds because AssetTypeOf accepts only types of kind Asset; release passes
  // ownership on without destroying the object.
  std::unique_ptr<Asset> asset(static_cast<Asset*>(made.release()));
  asset->SetName(name);
  asset->typeName_ = info->name;
  asset->sourcePath_ = path;
  ctx.ownerName = name;
  // A prefab reads the whole document itself; other assets go through their registered fields.
  if (auto* prefab = dynamic_cast<Prefab*>(asset.get())) {
    prefab->ReadDefinition(ctx, doc);
  } else {
    ReadAssetFields(ctx, *info, *asset, doc);
  }
  return asset;
}

// Works in stages: check names, resolve references, check values, report, then take ownership. Up
// to the report the lookup tables and assets_ are untouched, so a failed load leaves earlier
// assets as they were.
bool AssetDatabase::Commit(std::vector<Parsed>& parsed) {
  // Names and addresses of this load, checked against each other and
  // against what is already loaded.
  std::unordered_map<std::string, Asset*> newNames;
  std::unordered_map<std::string, Asset*> newAddresses;
  for (Parsed& p : parsed) {
    if (!p.asset) continue;
    const std::string& name = p.asset->name();
    auto clash = newNames.find(name);
    if (clash != newNames.end()) {
      p.ctx->Error("name", "asset name \"" + name + "\" is already used by " + clash->second->sourcePath());
    } else if (auto old = byName_.find(name); old != byName_.end()) {
      p.ctx->Error("name", "asset name \"" + name + "\" is already used by " +
                               (old->second->sourcePath().empty() ? std::string("an asset made in code")
                                                                  : old->second->sourcePath()));
    } else {
      newNames.emplace(name, p.asset.get());
    }
    // The address is entered even when the name clashed, so references by address do not add
    // dangling errors to the real one.
    newAddresses.emplace(p.address, p.asset.get());
  }

  // Names come before addresses, and within each this load comes before earlier ones.
  auto lookup = [&](const std::string& key) -> Asset* {
    if (auto it = newNames.find(key); it != newNames.end()) return it->second;
    if (auto it = byName_.find(key); it != byName_.end()) return it->second;
    if (auto it = newAddresses.find(key); it != newAddresses.end()) return it->second;
    if (auto it = byAddress_.find(key); it != byAddress_.end()) return it->second;
    return nullptr;
  };

  for (Parsed& p : parsed) {
    JsonReadContext& ctx = *p.ctx;
    for (const PendingRef& ref : ctx.refs) {
      if (ref.kind != PendingRef::Kind::Asset) continue;
      ResolveOne(ctx, ref, lookup(ref.key));
    }
  }

  for (Parsed& p : parsed) {
    // This also runs after a reference failed to resolve, so that broken rules are reported in the
    // same pass; a CheckValues override must therefore cope with a reference that was not set.
    if (p.asset) p.asset->CheckValues(*p.ctx);
  }

  // A file that gave no asset is named first: the references to it that
  // then dangle follow from it.
  std::vector<Parsed*> reportOrder;
  for (Parsed& p : parsed) {
    if (!p.asset) reportOrder.push_back(&p);
  }
  for (Parsed& p : parsed) {
    if (p.asset) reportOrder.push_back(&p);
  }
  int errorCount = 0;
  for (Parsed* reported : reportOrder) {
    Parsed& p = *reported;
    for (const std::string& e : p.ctx->errors()) {
      errors_.push_back(e);
      LogLoadError(e);
    }
    // A context may count more errors than it keeps as text. With 25 counted and 20 kept, hidden
    // is 5: one summary line is added and hiddenErrorCount_ grows by 4, since that line itself
    // counts as one.
    const int hidden = p.ctx->errorCount() - static_cast<int>(p.ctx->errors().size());
    if (hidden > 0) {
      hiddenErrorCount_ += hidden - 1;
      errors_.push_back(p.display + ": " + std::to_string(hidden) + " more errors");
      LogLoadError(errors_.back());
    }
    errorCount += p.ctx->errorCount();
  }
  if (errorCount > 0) {
    // Prefab templates built for a failed load go with it.
    for (Parsed& p : parsed) {
      if (auto* prefab = dynamic_cast<Prefab*>(p.asset.get())) prefab->DropTemplate();
    }
    return false;
  }

  std::vector<Asset*> loaded;
  for (Parsed& p : parsed) {
    // Inline assets go in before the asset that holds them, so their OnLoaded runs first. They get
    // no name or address entry and cannot be found by Find.
    for (auto& inlineAsset : p.ctx->inlineAssets) {
      loaded.push_back(inlineAsset.get());
      assets_.push_back(std::move(inlineAsset));
    }
    // Never null here: a file without an asset has recorded an error, and the load has already
    // returned.
    Asset* asset = p.asset.get();
    byName_.emplace(asset->name(), asset);
    byAddress_.emplace(p.address, asset);
    loaded.push_back(asset);
    assets_.push_back(std::move(p.asset));
  }
  // Runs after the whole set is registered, so OnLoaded can find any named asset of the same load.
  // An exception is logged and the others are still told; the load counts as successful.
  for (Asset* asset : loaded) {
    try {
      asset->OnLoaded();
    } catch (const std::exception& e) {
      Debug::LogError(asset->sourcePath() + ": OnLoaded of '" + asset->name() + "' failed: " + ExceptionText(e), asset);
    }
  }
  return true;
}

// The second argument is the number of errors beyond the first. In the case of 25 errors with 20
// kept, errors_ holds 21 lines, giving 21 - 1 + 4 = 24.
std::string AssetDatabase::FailureLine() const {
  if (errors_.empty()) return {};
  return FirstErrorLine(errors_.front(), static_cast<int>(errors_.size()) - 1 + hiddenErrorCount_);
}

void AssetDatabase::LogLoadError(const std::string& line) const {
  if (logLoadErrors_) Debug::LogError(line);
}

// Resolves against assets already loaded, for a context read outside Commit; references of other
// kinds are left alone.
void AssetDatabase::ResolveAssetRefs(JsonReadContext& ctx) const {
  for (const PendingRef& ref : ctx.refs) {
    if (ref.kind != PendingRef::Kind::Asset) continue;
    ResolveOne(ctx, ref, Find(ref.key));
  }
}

void AssetDatabase::ResolveOne(JsonReadContext& ctx, const PendingRef& ref, Asset* target) const {
  if (!target) {
    ctx.Error(ref.path, "dangling reference: no asset named \"" + ref.key + "\"");
    return;
  }
  // A false result means the target does not fit the field's type; the prefab's root object is
  // then tried before an error is recorded.
  bool ok = ref.assign(ref.ref, target);
  if (!ok) {
    // A GameObject or component field naming a prefab means its template.
    if (auto* prefab = dynamic_cast<Prefab*>(target)) {
      if (GameObject* root = prefab->root()) ok = ref.assign(ref.ref, root);
    }
  }
  if (!ok) {
    ctx.Error(ref.path, "asset \"" + ref.key + "\" is a " + types_->NameOf(typeid(*target)) + ", not a " +
                            types_->NameOf(ref.expected));
  }
}

// The name also serves as the address. On refusal the asset passed in is destroyed and null
// returned. Neither CheckValues nor OnLoaded is called here.
Asset* AssetDatabase::Add(std::unique_ptr<Asset> asset) {
  if (!asset) return nullptr;
  const std::string name = asset->name();
  if (name.empty() || byName_.count(name)) {
    Debug::LogError("Cannot add asset '" + name + "': " + (name.empty() ? "it has no name" : "the name is taken"));
    return nullptr;
  }
  Asset* raw = asset.get();
  byName_.emplace(name, raw);
  byAddress_.emplace(name, raw);
  assets_.push_back(std::move(asset));
  return raw;
}

// Asset pointers handed out earlier dangle after this. Waiting loads stay queued and are looked up
// again when due, so they fail unless the address has been loaded anew.
void AssetDatabase::Clear() {
  byName_.clear();
  byAddress_.clear();
  // Templates of prefabs are engine objects; they go first.
  for (auto& a : assets_) {
    if (auto* prefab = dynamic_cast<Prefab*>(a.get())) prefab->DropTemplate();
  }
  assets_.clear();
}

// A name wins over an equal address. Finding nothing returns null without a log line;
// ReportMissing words the error.
Asset* AssetDatabase::Find(std::string_view nameOrAddress) const {
  const std::string key(nameOrAddress);
  if (auto it = byName_.find(key); it != byName_.end()) return it->second;
  if (auto it = byAddress_.find(key); it != byAddress_.end()) return it->second;
  return nullptr;
}

void AssetDatabase::ReportMissing(std::string_view name, const Asset* found, std::type_index wanted) const {
  if (!found) {
    Debug::LogError("No asset named \"" + std::string(name) + "\"");
  } else {
    Debug::LogError("Asset \"" + std::string(name) + "\" is a " + types_->NameOf(typeid(*found)) + ", not a " +
                    types_->NameOf(wanted));
  }
}

// Does no lookup yet, so even a missing address gives an operation, which fails later. The frame
// number makes it finish in a later frame than the request, leaving the caller time to add
// listeners.
std::shared_ptr<AssetLoadOperation> AssetDatabase::StartLoad(std::string_view address, bool (*accepts)(const Asset&),
                                                             std::type_index expectedType) {
  auto op = std::make_shared<AssetLoadOperation>();
  op->address_ = std::string(address);
  op->accepts_ = accepts;
  op->expectedType_ = types_->NameOf(expectedType);
  op->requestFrame_ = Time::frameCount();
  pending_.push_back(op);
  EnsureHook();
  return op;
}

// Drops the request and its listeners but leaves the asset loaded. A second release does nothing.
// The hook may stay on until the next StepLoads finds the queue empty.
void AssetDatabase::Release(const std::shared_ptr<AssetLoadOperation>& op) {
  if (!op || op->released_) return;
  op->released_ = true;
  op->listeners_.clear();
  pending_.erase(std::remove(pending_.begin(), pending_.end(), op), pending_.end());
}

// A hookId_ of 0 means no hook is registered, which keeps it to one hook however many loads wait.
void AssetDatabase::EnsureHook() {
  if (hookId_ != 0) return;
  std::weak_ptr<AssetDatabase*> token = alive_;
  hookId_ = Engine::AddHook(EngineHook::Input, [token] {
    if (auto db = token.lock()) (*db)->StepLoads();
  });
}

void AssetDatabase::StepLoads() {
  const int frame = Time::frameCount();
  std::vector<std::shared_ptr<AssetLoadOperation>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A request made in frame 10 is skipped in frame 10 and taken in frame 11. Due operations
    // leave pending_ before any listener runs, because listeners may start or release loads and so
    // change that list.
    if ((*it)->requestFrame_ < frame) {
      due.push_back(*it);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& op : due) {
    // A listener called earlier in this loop may have released this operation; it has already left
    // pending_, so only the flag tells.
    if (op->released_) continue;
    Asset* asset = Find(op->address_);
    if (!asset) {
      std::string error = "No asset at address \"" + op->address_ + "\"";
      Debug::LogError(error);
      op->Finish(nullptr, std::move(error));
    } else if (op->accepts_ && !op->accepts_(*asset)) {
      std::string error = "Asset at address \"" + op->address_ + "\" is a " + types_->NameOf(typeid(*asset)) +
                          ", not a " + op->expectedType_;
      Debug::LogError(error);
      op->Finish(nullptr, std::move(error));
    } else {
      op->Finish(asset, {});
    }
  }
  // Checked after the listeners, so a load started by one of them keeps the hook alive.
  if (pending_.empty() && hookId_ != 0) {
    Engine::RemoveHook(hookId_);
    hookId_ = 0;
  }
}

}  // namespace engine
