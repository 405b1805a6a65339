#pragma once
// A texture whose image comes from the application: an image file named by
// the texture, or pixel data held in memory or stored in a scene file. The
// renderer makes its device texture from it; with the process-wide preload
// switch on this happens when the texture is created or loaded, and with the
// drop switch on the pixel data of static textures is then released.
//
// Scene files name textures by file name; every texture of one load that
// names the same file is one object (the stream's texture name table).
#include <cstdint>

#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/system/NiFixedString.h"

class NiPersistentSrcTextureRendererData;

class NiSourceTexture : public NiTexture {
  NiDeclareType

      public : NiSourceTexture();
  ~NiSourceTexture() override;

  // A texture of an image file (the name is standardised; the file opened
  // is the one the texture sub-folder rule picks). With preload on the
  // renderer data is made at once; null when the renderer refuses it.
  static NiSourceTexture* Create(const char* fileName, const FormatPrefs& prefs = FormatPrefs(),
                                 bool rendererHint = false, bool keepPersistentData = false);
  static NiSourceTexture* CreateFromPixelData(NiPixelData* data, const FormatPrefs& prefs = FormatPrefs());

  // From the renderer data, else the persistent data, else the pixel data
  // (level 0), else 0.
  std::uint32_t GetWidth() const override;
  std::uint32_t GetHeight() const override;

  // Reads the file into pixel data unless there is no file name or data is
  // held already.
  virtual void LoadPixelData();
  virtual void DestroyAppPixelData();
  // Asks the renderer (when there is one) to make its data; false when it
  // refuses. Then drops static pixel data when the drop switch is on.
  virtual bool CreateRendererData();

  const NiFixedString& GetFileName() const { return m_kFilename; }
  const NiFixedString& GetPlatformFileName() const { return m_kPlatformFilename; }
  NiPixelData* GetSourcePixelData() const { return m_spSrcPixelData; }
  void SetSourcePixelData(NiPixelData* data) { m_spSrcPixelData = data; }
  NiPersistentSrcTextureRendererData* GetPersistentSourceRendererData() const;
  void SetPersistentSourceRendererData(NiPersistentSrcTextureRendererData* data);
  bool GetStatic() const { return m_bStatic; }
  void SetStatic(bool isStatic) { m_bStatic = isStatic; }
  bool GetRendererHint() const { return m_bRendererHint; }
  bool GetKeepPersistentData() const { return m_bKeepPersistentData; }

  // The process-wide switches (both on at start).
  static void SetPreload(bool preload) { ms_bPreload = preload; }
  static bool GetPreload() { return ms_bPreload; }
  static void SetDestroyAppDataFlag(bool drop) { ms_bDestroyAppData = drop; }
  static bool GetDestroyAppDataFlag() { return ms_bDestroyAppData; }

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  // Installs the search of all live source textures by file name that the
  // texture name tables use.
  static void StartUp();
  static void ShutDown();

 protected:
  // Stores the name (standardised) and derives the platform file name.
  void SetFileNames(const char* fileName);
  // The format preferences, static flag and renderer switches of the
  // stream body.
  void LoadPreferencesAndFlags(NiObjectStream& stream);
  // Creates the renderer data under the global stream lock, as the
  // textures of a finished load do.
  void CreateRendererDataAfterLoad(NiObjectStream& stream);

  NiFixedString m_kFilename;
  NiFixedString m_kPlatformFilename;
  NiPointer<NiPersistentSrcTextureRendererData> m_spPersistentSrcRendererData;
  NiPixelDataPtr m_spSrcPixelData;
  bool m_bStatic = true;
  bool m_bRendererHint = false;
  bool m_bKeepPersistentData = false;
  // Files of 20.2.0.4 and later say which data object their link holds.
  bool m_bLinkIsPersistent = false;

  static bool ms_bPreload;
  static bool ms_bDestroyAppData;
};

using NiSourceTexturePtr = NiPointer<NiSourceTexture>;
