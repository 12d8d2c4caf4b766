#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/records/AdvancedDebug.h"
#include "game/records/PrefsPersistentDataBackend.h"
#include "game/records/RecordJsonWriter.h"

// Base of the records: a component of the start-up scene holding one plain Data object `T`
// that is loaded from the world's KeyValueStore when the component is created and written
// back, if changed, when the application loses focus, is paused or quits, or on Save().
// Everyone reaches the live record through the static accessors of the record class, never
// through a reference, because loading and resetting replace the data object.
template <class T>
class PersistentData : public engine::Component {
 public:
  using Data = T;
  // Records load before any component that might read them is created.
  static constexpr int kFrameOrder = -8888;

  // The live record of this kind: the one created last.
  inline static PersistentData* instance = nullptr;
  inline static const AdvancedDebug Debug{"Persistent Data", AdvancedDebug::Mode::RuntimeOnly};

  std::string fileName = "save.dat";
  bool loadRequested = false;
  bool hasChanged = false;
  T data{};

  // Writes the record if it has changed since it was last stored.
  void Save();
  // Replaces the live record's data with defaults; it is stored at the next save.
  static void ResetAll();

  void awake() override;
  void update() override;
  void onApplicationFocus(bool focused) override;
  void onApplicationPause(bool paused) override;
  void onDestroy() override;

 protected:
  PersistentData() = default;

  // The live record; using a record before its component exists is a fault of the scene.
  static PersistentData& live();
  template <class V>
  static const V& field(V T::*member) {
    return live().data.*member;
  }
  // Stores the value and marks the record, unless the field already holds that value.
  template <class V>
  static void setField(V T::*member, std::type_identity_t<V> value);
  static void markChanged() { live().hasChanged = true; }

 private:
  void Load();
  // A record that a newer one of its kind has replaced must not write its stale data.
  void saveIfLive() {
    if (instance == this) Save();
  }
  static std::string indented(const T& data) { return RecordJsonWriter::write(data, RecordJsonWriter::Style::Indented); }

  std::unique_ptr<IPersistentDataBackend> backend;
};

template <class T>
void PersistentData<T>::awake() {
  instance = this;
  auto* store = world().template tryService<engine::KeyValueStore>();
  if (!store) Debug.LogWarning("No key-value store: " + fileName + " is neither loaded nor stored");
  backend = std::make_unique<PrefsPersistentDataBackend>(store);
  Load();
  // The hook outlives this component; the reference reads empty once it is destroyed.
  world().addQuitHook([self = engine::Ref<PersistentData>(this)] {
    if (PersistentData* record = self.get()) record->saveIfLive();
  });
}

template <class T>
void PersistentData<T>::update() {
  if (!loadRequested) return;
  Load();
  loadRequested = false;
}

template <class T>
void PersistentData<T>::onApplicationFocus(bool focused) {
  if (!focused) saveIfLive();
}

template <class T>
void PersistentData<T>::onApplicationPause(bool paused) {
  if (paused) saveIfLive();
}

template <class T>
void PersistentData<T>::onDestroy() {
  if (instance == this) instance = nullptr;
}

template <class T>
void PersistentData<T>::Save() {
  if (!hasChanged || !backend) return;
  Debug.Log("Save with " + std::string(backend->className()) + "... " + indented(data));
  backend->Save(fileName, data);
  hasChanged = false;
}

template <class T>
void PersistentData<T>::Load() {
  Debug.Log("Loading " + fileName + " with '" + std::string(backend->className()) + "'...");
  std::string problem, keptAs;
  std::optional<T> loaded = backend->template Load<T>(fileName, &problem, &keptAs);
  if (!problem.empty()) {
    Debug.LogWarning("The text stored under " + fileName + " is damaged (" + problem +
                     "); the fields that read well are kept, the others start from defaults, and the text is " +
                     (keptAs.empty() ? std::string("could not be kept aside") : "kept as " + keptAs));
    // Once the damage is kept aside the record is stored whole again at the next save, so
    // the same damage is not kept aside again at every start.
    if (!keptAs.empty()) hasChanged = true;
  }
  data = loaded ? std::move(*loaded) : T{};
  Debug.Log("Loaded " + fileName + ": '" + indented(data) + "'...");
}

template <class T>
void PersistentData<T>::ResetAll() {
  PersistentData& record = live();
  record.data = T{};
  record.hasChanged = true;
}

template <class T>
PersistentData<T>& PersistentData<T>::live() {
  if (!instance) throw std::logic_error("a record was used before its component was created");
  return *instance;
}

template <class T>
template <class V>
void PersistentData<T>::setField(V T::*member, std::type_identity_t<V> value) {
  PersistentData& record = live();
  if (record.data.*member == value) return;
  record.data.*member = std::move(value);
  record.hasChanged = true;
}
