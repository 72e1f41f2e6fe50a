namespace Kivo { void RegisterEntryPoints() {} }
