// The machine as Windows reports it: computer and user name, Windows Sockets 1.1 name
// resolution, the first physical disk through WMI and the adapters through NetBIOS.
// Windows wants its headers in this order.
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <nb30.h>
#include <objbase.h>
#include <oleauto.h>
// clang-format on

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/machine_identity.h"
#include "platform/system_text.h"

namespace zorvat {

namespace {

constexpr const wchar_t* kWmiMoniker = LR"(winmgmts:\\localhost\root\CIMV2)";
constexpr const wchar_t* kDiskQuery =
    LR"(SELECT SerialNumber FROM Win32_DiskDrive WHERE DeviceID="\\\\.\\PHYSICALDRIVE0")";

// The adapter status answer holds the adapter's address first; 60 bytes leave no room for its
// name table, so "buffer too small" is an answer too.
constexpr WORD kStatusBuffer = 60;

[[noreturn]] void DiskError(const char* step) {
  throw std::runtime_error(std::string("Disk seri numarası okunamadı: ") + step);
}

void Control(HRESULT result, const char* step) {
  if (FAILED(result)) DiskError(step);
}

// COM for the calling thread, released when the question is done, also on failure. A thread
// whose COM already runs in another apartment mode can still ask; it is not released then.
class ComSession {
 public:
  ComSession() : result_(CoInitialize(nullptr)) {}
  ~ComSession() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComSession(const ComSession&) = delete;
  ComSession& operator=(const ComSession&) = delete;

 private:
  HRESULT result_;
};

struct ComRelease {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <class T>
using ComRef = std::unique_ptr<T, ComRelease>;

// A VARIANT that clears itself.
struct Variable {
  Variable() { VariantInit(&value); }
  ~Variable() { VariantClear(&value); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  VARIANT value;
};

// Late-bound call of a member of an automation object, as the WMI scripting objects expect.
void Call(IDispatch* object, DISPID member, WORD kind, VARIANT* argument, VARIANT* result) {
  DISPPARAMS parameters{argument, nullptr, argument ? 1u : 0u, 0};
  Control(object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr), "çağrı");
}

void Call(IDispatch* object, const wchar_t* name, WORD kind, VARIANT* argument, VARIANT* result) {
  DISPID member = 0;
  LPOLESTR adi = const_cast<LPOLESTR>(name);
  Control(object->GetIDsOfNames(IID_NULL, &adi, 1, LOCALE_USER_DEFAULT, &member), "üye adı");
  Call(object, member, kind, argument, result);
}

template <class T>
ComRef<T> Ui(IUnknown* object, REFIID identity) {
  void* ui = nullptr;
  if (!object) DiskError("boş nesne");
  Control(object->QueryInterface(identity, &ui), "arayüz");
  return ComRef<T>(static_cast<T*>(ui));
}

ComRef<IDispatch> WmiService() {
  IBindCtx* context = nullptr;
  Control(CreateBindCtx(0, &context), "bağlam");
  ComRef<IBindCtx> contextRef(context);
  IMoniker* moniker = nullptr;
  ULONG read = 0;
  Control(MkParseDisplayName(context, kWmiMoniker, &read, &moniker), "WMI adı");
  ComRef<IMoniker> monikerRef(moniker);
  void* service = nullptr;
  Control(moniker->BindToObject(context, nullptr, IID_IDispatch, &service), "WMI servisi");
  return ComRef<IDispatch>(static_cast<IDispatch*>(service));
}

std::string SerialNumber(IDispatch* disk) {
  Variable serial;
  // Asked as scripting clients ask for a property (method or property get): every WMI
  // implementation answers that, some answer a plain property get not at all.
  Call(disk, L"SerialNumber", DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, &serial.value);
  if (serial.value.vt == VT_NULL || serial.value.vt == VT_EMPTY) DiskError("seri yok");
  Control(VariantChangeType(&serial.value, &serial.value, 0, VT_BSTR), "seri metni");
  return platform::Utf8({serial.value.bstrVal, SysStringLen(serial.value.bstrVal)});
}

std::string FirstDiskSerial() {
  ComSession com;
  ComRef<IDispatch> service = WmiService();
  Variable query;
  query.value.vt = VT_BSTR;
  query.value.bstrVal = SysAllocString(kDiskQuery);
  Variable set;
  Call(service.get(), L"ExecQuery", DISPATCH_METHOD, &query.value, &set.value);
  if (set.value.vt != VT_DISPATCH) DiskError("sorgu sonucu");
  Variable counter;
  Call(set.value.pdispVal, DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, &counter.value);
  auto disks = Ui<IEnumVARIANT>(counter.value.punkVal, IID_IEnumVARIANT);
  std::optional<std::string> serial;
  for (Variable disk; disks->Next(1, &disk.value, nullptr) == S_OK; VariantClear(&disk.value)) {
    serial = SerialNumber(Ui<IDispatch>(disk.value.punkVal, IID_IDispatch).get());
  }
  if (!serial) DiskError("disk yok");
  return *serial;
}

AdapterAnswer AdapterCase(UCHAR lana) {
  NCB request{};
  request.ncb_command = NCBRESET;
  request.ncb_lana_num = lana;
  Netbios(&request);

  UCHAR state[kStatusBuffer] = {};
  request = NCB{};
  request.ncb_command = NCBASTAT;
  request.ncb_lana_num = lana;
  std::fill(std::begin(request.ncb_callname), std::end(request.ncb_callname), ' ');
  request.ncb_callname[0] = '*';
  request.ncb_buffer = state;
  request.ncb_length = kStatusBuffer;
  const UCHAR result = Netbios(&request);
  if (result != NRC_GOODRET && result != NRC_BUFLEN) return std::nullopt;
  AdapterAddress address{};
  std::copy_n(state, address.size(), address.begin());
  return address;
}

class WindowsMachine final : public Machine {
 public:
  std::string ComputerName() const override {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD boy = MAX_COMPUTERNAME_LENGTH + 1;
    return GetComputerNameW(name, &boy) ? platform::Utf8({name, boy}) : std::string();
  }

  // Read into room for 15 characters first; a longer name, which the system refuses to put
  // there, is read again into the room the system asks for and comes back whole.
  std::string UserName() const override {
    std::wstring name(15 + 1, L'\0');
    DWORD boy = static_cast<DWORD>(name.size());
    if (!GetUserNameW(name.data(), &boy)) {
      if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return {};
      name.resize(boy);
      if (!GetUserNameW(name.data(), &boy)) return {};
    }
    name.resize(boy > 0 ? boy - 1 : 0);  // the count includes the terminating zero
    return platform::Utf8(name);
  }

  std::string InternalAddress() const override {
    WSADATA bilgi;
    if (WSAStartup(MAKEWORD(1, 1), &bilgi) != 0) return "127.0.0.1";
    std::string result = "127.0.0.1";
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) == 0) {
      const hostent* machine = gethostbyname(name);
      if (machine && machine->h_addrtype == AF_INET && machine->h_addr_list[0]) {
        result = inet_ntoa(*reinterpret_cast<const in_addr*>(machine->h_addr_list[0]));
      }
    }
    WSACleanup();
    return result;
  }

  std::string DiskSerial() const override { return FirstDiskSerial(); }

  void AskAdapters(const std::function<bool(const AdapterAnswer&)>& answer) const override {
    LANA_ENUM list{};
    NCB request{};
    request.ncb_command = NCBENUM;
    request.ncb_buffer = reinterpret_cast<PUCHAR>(&list);
    request.ncb_length = sizeof list;
    if (Netbios(&request) != NRC_GOODRET) throw std::runtime_error("Ağ bağdaştırıcıları listelenemedi");
    for (UCHAR sira = 0; sira < list.length; ++sira) {
      if (!answer(AdapterCase(list.lana[sira]))) return;
    }
  }
};

}  // namespace

const Machine& ThisMachine() {
  static const WindowsMachine machine;
  return machine;
}

}  // namespace zorvat
