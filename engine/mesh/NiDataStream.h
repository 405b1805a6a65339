#pragma once
// The engine's typed block of vertex, index or user data. A stream has an
// element set (one or more formats laid out one after another in every
// element, with their offsets and the running stride), a size in bytes, a
// usage, an access mask, a clone mode and a list of regions {start, count}
// that the sub-meshes of a mesh refer to by position.
//
// The stream itself does not own memory: allocation, resizing, locking and
// unlocking belong to the subclass the creator makes. Without a renderer's
// factory (and when asked) the creator makes processor-side streams
// (NiToolDataStream).
#include <cstdint>
#include <vector>

#include "engine/main/object/NiObject.h"
#include "engine/mesh/NiDataStreamFormatInfo.h"

class NiDataStreamFactory;

class NiDataStream : public NiObject {
  NiDeclareType

      public :
      // Format words used by meshes.
      static constexpr std::uint32_t F_UINT16_1 = 0x10215;
  static constexpr std::uint32_t F_UINT32_1 = 0x10425;
  static constexpr std::uint32_t F_FLOAT16_2 = 0x20232;
  static constexpr std::uint32_t F_FLOAT16_3 = 0x30233;
  static constexpr std::uint32_t F_FLOAT16_4 = 0x40234;
  static constexpr std::uint32_t F_UINT8_4 = 0x40108;
  static constexpr std::uint32_t F_INT16_4 = 0x40214;
  static constexpr std::uint32_t F_NORMINT16_3 = 0x3021B;
  static constexpr std::uint32_t F_FLOAT32_1 = 0x10435;
  static constexpr std::uint32_t F_FLOAT32_2 = 0x20436;
  static constexpr std::uint32_t F_FLOAT32_3 = 0x30437;
  static constexpr std::uint32_t F_FLOAT32_4 = 0x40438;
  static constexpr std::uint32_t F_NORMUINT8_4 = 0x40110;
  static constexpr std::uint32_t F_NORMUINT8_4_BGRA = 0x4013C;
  static constexpr std::uint32_t F_NORMINT_11_11_10 = 0x1043B;

  // Usages.
  static constexpr std::uint32_t USAGE_VERTEX_INDEX = 0;
  static constexpr std::uint32_t USAGE_VERTEX = 1;
  static constexpr std::uint32_t USAGE_SHADERCONSTANT = 2;
  static constexpr std::uint32_t USAGE_USER = 3;

  // Access bits.
  static constexpr std::uint8_t ACCESS_CPU_READ = 0x01;
  static constexpr std::uint8_t ACCESS_CPU_WRITE_STATIC = 0x02;
  static constexpr std::uint8_t ACCESS_CPU_WRITE_MUTABLE = 0x04;
  static constexpr std::uint8_t ACCESS_CPU_WRITE_VOLATILE = 0x08;
  static constexpr std::uint8_t ACCESS_GPU_READ = 0x10;
  static constexpr std::uint8_t ACCESS_GPU_WRITE = 0x20;
  static constexpr std::uint8_t ACCESS_SEALED = 0x40;
  static constexpr std::uint8_t ACCESS_CPU_WRITE_ANY = 0x0E;

  // Lock bits.
  static constexpr std::uint8_t LOCK_READ = 0x01;
  static constexpr std::uint8_t LOCK_WRITE = 0x02;
  static constexpr std::uint8_t LOCK_TOOL_READ = 0x04;
  static constexpr std::uint8_t LOCK_TOOL_WRITE = 0x08;

  // Clone modes.
  static constexpr std::uint32_t CLONE_SHARE = 0;
  static constexpr std::uint32_t CLONE_COPY = 1;
  static constexpr std::uint32_t CLONE_BLANK_COPY = 2;

  // The most components one element set lists (the save and load swap
  // each component in its own width).
  static constexpr std::uint32_t kMaxComponents = 64;

  struct Region {
    std::uint32_t m_uiStartIndex = 0;
    std::uint32_t m_uiRange = 0;
    bool operator==(const Region& o) const {
      return m_uiStartIndex == o.m_uiStartIndex && m_uiRange == o.m_uiRange;
    }
  };

  // One element of every entry of the stream: its byte offset inside the
  // entry (-1 when unset) and its format word (0 when unset).
  struct ElementRef {
    std::uint32_t m_uiOffset = 0xFFFFFFFFu;
    std::uint32_t m_uiFormat = 0;
    bool operator==(const ElementRef& o) const {
      return m_uiOffset == o.m_uiOffset && m_uiFormat == o.m_uiFormat;
    }
  };

  // The elements of a stream with their running stride.
  class ElementSet {
   public:
    // Appends {offset = stride so far, format}; the stride grows by the
    // format's size. Returns the element's position.
    std::uint32_t AddElement(std::uint32_t format);
    std::uint32_t GetCount() const { return static_cast<std::uint32_t>(m_kElements.size()); }
    const ElementRef& GetAt(std::uint32_t index) const { return m_kElements[index]; }
    std::uint32_t GetStride() const { return m_uiStride; }
    bool operator==(const ElementSet& o) const {
      return m_uiStride == o.m_uiStride && m_kElements == o.m_kElements;
    }

   private:
    std::vector<ElementRef> m_kElements;
    std::uint32_t m_uiStride = 0;
  };

  // The component-size list of an element set: per element as many
  // entries as components, each the component size. False (with the
  // entries that fit) when more than kMaxComponents would be needed.
  static bool GetComponentSizes(const ElementSet& elements, std::uint32_t* sizes, std::uint32_t& count);

  // --- Creation ------------------------------------------------------------
  // A stream of one element of `format` and `count` entries; with
  // `addDefaultRegion` the region {0, count} is added, and initial data
  // (when given) is copied in through a write lock. Null for an invalid
  // access and usage pair or a format without a size.
  static NiDataStream* CreateDataStream(std::uint32_t format, std::uint32_t count, std::uint8_t access,
                                        std::uint32_t usage, const void* initialData, bool addDefaultRegion,
                                        bool forceTool = false);
  // A stream of the element set and `count` entries: the factory's
  // adjust callback (when set) may change the access first; the factory
  // makes it unless `forceTool` asks for a processor-side stream or no
  // factory is installed.
  static NiDataStream* CreateFromElementSet(const ElementSet& elements, std::uint32_t count,
                                            std::uint8_t access, std::uint32_t usage, bool forceTool = false);
  // A stream without elements.
  static NiDataStream* CreateEmpty(std::uint8_t access, std::uint32_t usage, bool forceTool = false,
                                   bool allowAdjust = true);
  // Whether a stream may have this access mask and usage.
  static bool IsAccessRequestValid(std::uint8_t access, std::uint32_t usage);
  // Volatile write becomes mutable write; CPU read is always added.
  static void MakeReadableCallback(std::uint8_t* access, std::uint32_t usage);
  // Component size times component count (4 for packed formats).
  static std::uint32_t GetFormatSize(std::uint32_t format) {
    return NiDataStreamFormatInfo::GetFormatSize(format);
  }
  // The creator registered for the stored class name: exactly two parts,
  // the usage and the access in decimal; any other form gives no object.
  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

  // The process-wide packing switch (off at start).
  static void SetPackingSwitch(bool on) { ms_bPacking = on; }
  static bool GetPackingSwitch() { return ms_bPacking; }

  ~NiDataStream() override;

  // --- Layout --------------------------------------------------------------
  const ElementSet& GetElements() const { return m_kElements; }
  std::uint32_t GetElementDescCount() const { return m_kElements.GetCount(); }
  const ElementRef* GetElementDescAt(std::uint32_t index) const {
    return index < m_kElements.GetCount() ? &m_kElements.GetAt(index) : nullptr;
  }
  // The format of the first element (0 without elements).
  std::uint32_t GetFormat() const { return m_kElements.GetCount() > 0 ? m_kElements.GetAt(0).m_uiFormat : 0; }
  std::uint32_t GetStride() const { return m_kElements.GetStride(); }
  std::uint32_t GetCount() const { return GetStride() == 0 ? 0 : m_uiSize / GetStride(); }
  std::uint32_t GetSize() const { return m_uiSize; }
  std::uint32_t GetUsage() const { return m_uiUsage; }
  std::uint8_t GetAccessMask() const { return m_ucAccess; }
  std::uint32_t GetCloneMode() const { return m_uiCloneMode; }
  void SetCloneMode(std::uint32_t mode) { m_uiCloneMode = mode; }
  bool GetStreamable() const { return m_bStreamable; }
  void SetStreamable(bool streamable) { m_bStreamable = streamable; }

  // --- Regions -------------------------------------------------------------
  std::uint32_t GetRegionCount() const { return static_cast<std::uint32_t>(m_kRegions.size()); }
  // Null past the count.
  const Region* GetRegion(std::uint32_t index) const {
    return index < m_kRegions.size() ? &m_kRegions[index] : nullptr;
  }
  // Appends the region; its index.
  std::uint32_t AddRegion(const Region& region);
  // The index of the last region equal to `region`, or of the region
  // appended.
  std::uint32_t FindOrAddRegion(const Region& region);
  void RemoveAllRegions() { m_kRegions.clear(); }
  // Changes a region in place; false past the count.
  bool SetRegion(std::uint32_t index, const Region& region);

  // --- Locking -------------------------------------------------------------
  virtual bool IsLockRequestValid(std::uint8_t lockMask) const;
  // The start of the data, or null when the lock is refused.
  void* Lock(std::uint8_t lockMask);
  // The first entry of a region, or null (also for an index not below the
  // region count).
  void* LockRegion(std::uint32_t regionIndex, std::uint8_t lockMask);
  // The subclass's unlock, when a lock is open.
  void Unlock(std::uint8_t lockMask);
  bool IsLocked() const { return m_bLocked; }

  // The pending lock mask that task streams use to lock a region.
  std::uint8_t GetPendingLockMask() const { return m_ucPendingLock; }
  void AddPendingRead() { m_ucPendingLock |= LOCK_READ; }
  void AddPendingWrite() { m_ucPendingLock |= LOCK_WRITE; }
  void ClearPendingLock() { m_ucPendingLock = 0; }
  void* LockRegionPending(std::uint32_t regionIndex) { return LockRegion(regionIndex, m_ucPendingLock); }
  void UnlockPending() { Unlock(m_ucPendingLock); }

  // --- Memory (the subclass's) ---------------------------------------------
  // Sets the size in bytes, keeping the contents that fit.
  virtual void Resize(std::uint32_t size) = 0;
  // Makes room for the current size.
  virtual void Allocate() = 0;
  // Whether loaded data is read into the stream; given the
  // component-size list first.
  virtual bool AcceptsLoadedData(const std::uint32_t* sizes, std::uint32_t count);

  // --- Copies --------------------------------------------------------------
  // With `copyData` this stream's bytes go to `target` (read with tool
  // read, written with tool write); with `copyRegions` the target's
  // regions become this stream's.
  void CopyInto(NiDataStream* target, bool copyRegions, bool copyData);
  // A new stream of this one's layout, access (without the sealed bit) and
  // usage, with its clone mode, streamable flag, regions and data.
  NiDataStream* CreateFullCopy();

  // --- Scene files ---------------------------------------------------------
  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  // "NiDataStream", 0x01, the usage, 0x01, the access without the sealed
  // bit (decimal).
  bool CopyClassName(char* buffer, std::uint32_t size) const override;

 protected:
  NiDataStream(const ElementSet& elements, std::uint32_t count, std::uint8_t access, std::uint32_t usage);
  NiDataStream(std::uint8_t access, std::uint32_t usage);
  virtual void* LockImpl(std::uint8_t lockMask) = 0;
  virtual void UnlockImpl(std::uint8_t lockMask) = 0;
  void SetDefaultCloneMode();
  void SetSize(std::uint32_t size) { m_uiSize = size; }
  void SetLocked(bool locked) { m_bLocked = locked; }
  void SetAccessMask(std::uint8_t access) { m_ucAccess = access; }

 private:
  // Reads the data part of a record into the stream (or skips it).
  void LoadData(NiObjectStream& stream, const std::uint32_t* sizes, std::uint32_t componentCount);

  std::uint32_t m_uiCloneMode = CLONE_SHARE;
  std::vector<Region> m_kRegions;
  ElementSet m_kElements;
  std::uint32_t m_uiSize = 0;
  std::uint32_t m_uiUsage = USAGE_VERTEX;
  std::uint8_t m_ucAccess = 0;
  std::uint8_t m_ucPendingLock = 0;
  bool m_bLocked = false;
  bool m_bStreamable = true;
  bool m_bLastFlag = false;

  static bool ms_bPacking;
};

using NiDataStreamPtr = NiPointer<NiDataStream>;

// The renderer's creator of data streams, installed process-wide while a
// renderer runs; null natively.
class NiDataStreamFactory {
 public:
  using AdjustCallback = void (*)(std::uint8_t* access, std::uint32_t usage);
  virtual ~NiDataStreamFactory() = default;
  virtual NiDataStream* Create(const NiDataStream::ElementSet& elements, std::uint32_t count,
                               std::uint8_t access, std::uint32_t usage) = 0;
  virtual NiDataStream* CreateEmpty(std::uint8_t access, std::uint32_t usage, bool allowAdjust) = 0;

  AdjustCallback GetAdjustCallback() const { return m_pfnAdjust; }
  void SetAdjustCallback(AdjustCallback callback) { m_pfnAdjust = callback; }

  static NiDataStreamFactory* Get() { return ms_pkFactory; }
  static void Set(NiDataStreamFactory* factory) { ms_pkFactory = factory; }

 private:
  AdjustCallback m_pfnAdjust = nullptr;
  static NiDataStreamFactory* ms_pkFactory;
};
